#include "system/lineup_document_store.h"

#include <utility>

#include "system/lineup_entries.h"

namespace kt {

namespace {

StoreResult refused(std::string message) {
    return {false, std::move(message)};
}

}  // namespace

std::vector<std::string> LineUpDocumentStore::names() {
    return lineUpNames(lookUp());
}

StoredLineUp LineUpDocumentStore::load(const std::string& name) {
    return loadLineUpEntry(lookUp(), name);
}

StoreResult LineUpDocumentStore::save(const std::string& name, const LineUp& lineUp) {
    if (const std::string problem = storedNameProblem(name); !problem.empty()) {
        return refused("Not saved: " + problem + ".");
    }
    return change([&](LineUpJson& json) { return saveLineUpEntry(json, name, lineUp); });
}

StoreResult LineUpDocumentStore::rename(const std::string& from, const std::string& to) {
    if (const std::string problem = storedNameProblem(to); !problem.empty()) {
        return refused("Not renamed: " + problem + ".");
    }
    return change([&](LineUpJson& json) { return renameLineUpEntry(json, from, to); });
}

StoreResult LineUpDocumentStore::remove(const std::string& name) {
    return change([&](LineUpJson& json) { return removeLineUpEntry(json, name); });
}

StoredLineUp LineUpDocumentStore::loadLast() {
    return loadLastSetUp(lookUp());
}

StoreResult LineUpDocumentStore::saveLast(const LineUp& lineUp) {
    return change([&](LineUpJson& json) { return saveLastSetUp(json, lineUp); });
}

}  // namespace kt
