#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gameplay/level/pieces/NailObj.h"

/// The screws still on the model, by colour, in the order in which the colours first appeared.
struct ColorNailDid {
    std::vector<std::pair<MatchColorType, std::vector<Ref<NailObj>>>> NailObjDic;

    void TryAddNailObj(const Ref<NailObj>& nail) { GetNailObjsByColor(nail->ColorType).push_back(nail); }
    void TryRemoveNailObj(const Ref<NailObj>& nail) {
        for (auto& [colour, nails] : NailObjDic) {
            if (colour == nail->ColorType) std::erase(nails, nail);
        }
    }
    std::vector<Ref<NailObj>>& GetNailObjsByColor(MatchColorType colour) {
        for (auto& [each, nails] : NailObjDic) {
            if (each == colour) return nails;
        }
        return NailObjDic.emplace_back(colour, std::vector<Ref<NailObj>>{}).second;
    }
    /// Keeps the colours.
    void Clear() {
        for (auto& [colour, nails] : NailObjDic) nails.clear();
    }
    /// Every colour with the names of its screws, for a look in the log.
    std::string ToString() const;
};
