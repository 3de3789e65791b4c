#include "script/script_main.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "script/script_runner.h"

namespace kt {

int scriptMain(int argc, char** argv, const ServicesFactory& makeServices) {
    ScriptOptions options;
    std::optional<std::string> settings;
    std::optional<std::string> file;
    const char* usage = "usage: keltoticks-script [--strict] [--settings FILE] [FILE]\n";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--settings") {
            if (i + 1 >= argc) {
                std::cerr << usage;
                return kScriptMalformed;
            }
            settings = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return kScriptOk;
        } else if ((arg.size() > 1 && arg[0] == '-') || file) {
            std::cerr << usage;
            return kScriptMalformed;
        } else {
            file = arg;
        }
    }
    SessionServices services;
    if (makeServices) {
        auto made = makeServices(settings, std::cerr);
        if (!made) {
            return kScriptMalformed;
        }
        services = std::move(*made);
    } else if (settings) {
        std::cerr << "keltoticks-script: this build reads no settings file\n";
        return kScriptMalformed;
    }
    ScriptRunner runner(options, std::cout, std::cerr, std::move(services));
    if (!file || *file == "-") {
        return runner.run(std::cin);
    }
    // A directory opens like a file and fails only at the first read: name it plainly.
    std::error_code error;
    if (std::filesystem::is_directory(*file, error)) {
        std::cerr << "keltoticks-script: cannot read " << *file << ": it is a directory\n";
        return kScriptMalformed;
    }
    std::ifstream in(*file);
    if (!in) {
        std::cerr << "keltoticks-script: cannot read " << *file << '\n';
        return kScriptMalformed;
    }
    return runner.run(in);
}

}  // namespace kt
