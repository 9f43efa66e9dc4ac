/*
 * Finds the game's asset folder and serves the JSON data in it: tables of named entries and an
 * index of sprites. A table or the index is read at its first request and then kept until the
 * program ends, so the references handed out stay valid. Lookups by table go through loaded(),
 * which reads and indexes a table that is not yet known. A missing file throws, while an unknown
 * entry name merely gives a null value.
 */
#include "engine/content.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The views and pointers in byName lead into entries, so the entries must not change or be copied
// elsewhere once they are indexed.
struct ContentTable {
  Value entries;
  std::unordered_map<std::string_view, const Value*> byName;
};

/// The game's own files, installed with it: no save's care is needed, and nothing in them is left unread.
std::optional<std::string> readAsset(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // Absence gives nullopt, and the caller words that error; a file that exists but will not open
    // throws here.
    if (std::error_code ignored; !fs::exists(path, ignored)) return std::nullopt;
    throw std::runtime_error(path + " cannot be opened");
  }
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw std::runtime_error(path + " cannot be read");
  return bytes;
}

std::string findAssets() {
  std::error_code ignored;
  // If the link cannot be read, the path is empty and the places below are tried from the working
  // directory.
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // The game in its build folder, the tools and tests one level down, and the installed game.
  for (const char* place : {"assets", "../assets", "../share/five-rows"}) {
    if (fs::is_directory(program / place / "content", ignored)) return (program / place).lexically_normal();
  }
  return program / "assets";
}

Value readEntries(std::string_view table) {
  const std::string path = fmt::format("{}/content/{}.json", assetFolder(), table);
  try {
    const auto text = readAsset(path);
    // Thrown inside the try so that the catch puts the table's path before the reason.
    if (!text) throw std::runtime_error("there is no such file");
    Value entries = json::parse(*text);
    if (!entries.isList()) throw std::runtime_error("it is not a list of entries");
    return entries;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot read the content table {}: {}", path, error.what()));
  }
}

const ContentTable& loaded(std::string_view name) {
  static std::map<std::string, ContentTable, std::less<>> tables;
  if (const auto known = tables.find(name); known != tables.end()) return known->second;

  // Stored first and indexed afterwards, because byName must point at the entries where they
  // finally lie; a std::map does not move its elements when others are added. If the read throws,
  // nothing is stored and the next request tries again.
  ContentTable& table = tables.emplace(name, ContentTable{readEntries(name)}).first->second;
  // Of two entries with the same name the first is kept here; the later one is found only by
  // walking the list.
  for (const Value& entry : table.entries.asList()) table.byName.emplace(entry["name"].asString(), &entry);
  return table;
}

}  // namespace

const std::string& assetFolder() {
  static const std::string found = findAssets();
  return found;
}

const Value& pictureIndex() {
  static const Value index = [] {
    const std::string path = assetFolder() + "/pictures.json";
    const auto text = readAsset(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    Value read = json::parse(*text);
    if (!read.isRecord()) throw std::runtime_error(path + " is not an index of sprites");
    return read;
  }();
  return index;
}

bool isPicture(std::string_view sprite) {
  // A resumed run checks every picture on its board: the index, some thousands long, is looked up by hash.
  static const std::unordered_set<std::string_view> names = [] {
    std::unordered_set<std::string_view> all;
    for (const auto& [name, _] : pictureIndex().asRecord()) all.insert(name);
    return all;
  }();
  return sprite.empty() || sprite == "blank" || names.contains(sprite);
}

const Value::List& content(std::string_view table) { return loaded(table).entries.asList(); }

const Value& content(std::string_view table, std::string_view name) {
  // Static, since a reference to it is returned.
  static const Value null;
  const auto& byName = loaded(table).byName;
  const auto entry = byName.find(name);
  return entry != byName.end() ? *entry->second : null;
}

}  // namespace engine
