/*
 * Maps a picture path to a PNG in the flag folder and returns a Picture holding just the file
 * name, after the path's form and the file's first bytes have been checked. systemFlagFolder
 * supplies a folder; an empty one makes load return null.
 */
#include "system/flag_image_loader.h"

#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace kt {

namespace {

constexpr std::string_view kPrefix = "CountryFlags/";

// Allowing just a to z keeps slashes and dots out of the file name built from the code.
bool isCountryCode(std::string_view code) {
    return code.size() == 2 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool startsLikePng(const std::string& file) {
    static constexpr std::array<char, 8> kSignature = {'\x89', 'P',  'N',    'G',
                                                       '\r',   '\n', '\x1a', '\n'};
    std::ifstream in(file, std::ios::binary);
    std::array<char, 8> head{};
    return in.read(head.data(), head.size()) && head == kSignature;
}

}  // namespace

FlagImageLoader::FlagImageLoader(std::string folder) : folder_(std::move(folder)) {}

std::shared_ptr<const Picture> FlagImageLoader::load(const std::string& path) {
    const std::string_view p(path);
    // The prefix test must come before substr, which throws when the path is shorter than the
    // prefix.
    if (folder_.empty() || !p.starts_with(kPrefix) || !isCountryCode(p.substr(kPrefix.size()))) {
        return nullptr;
    }
    std::string file = folder_ + "/" + path.substr(kPrefix.size()) + ".png";
    if (!startsLikePng(file)) {
        return nullptr;
    }
    return std::make_shared<const Picture>(Picture{std::move(file)});
}

std::string systemFlagFolder() {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "flags/countries/16x11",
                                  QStandardPaths::LocateDirectory)
        .toStdString();
}

}  // namespace kt
