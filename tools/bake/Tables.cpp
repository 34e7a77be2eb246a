/*
 * Joins table rows by row class and writes one JSON file for each class. Rows read from `data`
 * come first, then those waiting in `generatedRows`, so the steps that generate rows have to run
 * before this one.
 */
#include "bake/Steps.h"
#include "engine/core/Files.h"

namespace {

/// "Game_Level_ItemCfg" keeps its rows in "game_level_item".
std::string MemberOf(const std::string& rowClass) {
    std::string member = rowClass.substr(0, rowClass.rfind("Cfg"));
    std::ranges::transform(member, member.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return member;
}

}  // namespace

void BakeTables(Bakery& bakery) {
    // A table is data/<RowClass>.json, or a folder of that name whose files are joined.
    std::map<std::string, Json> tables;
    for (const std::filesystem::path& file : bakery.Sources("data", ".json")) {
        bakery.Attempt(file.lexically_relative(bakery.Project()), [&] {
            // The first part of the path names the table, so "ItemCfg/swords" adds its rows to
            // "ItemCfg".
            const std::string rowClass = *std::filesystem::path(bakery.NameOf(file, "data")).begin();
            Json& rows = tables.try_emplace(rowClass, Json::array()).first->second;
            const Json written = Json::parse(ReadFile(file));
            for (const Json& row : written.at(MemberOf(rowClass))) rows.push_back(row);
        });
    }
    // A class without a source file starts here as null, which `push_back` turns into an array.
    for (const auto& [rowClass, rows] : bakery.generatedRows) {
        for (const Json& row : rows) tables[rowClass].push_back(row);
    }
    for (const auto& [rowClass, rows] : tables) {
        bakery.Write(Bakery::kGameRoot + "Config/" + rowClass + ".json", Json{{MemberOf(rowClass), rows}}.dump());
    }
}
