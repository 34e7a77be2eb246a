/*
 * Turns the whole table into one text, a block per colour and the total at the end.
 */
#include "gameplay/level/loading/ColorNailDid.h"

#include <fmt/format.h>

#include "engine/core/Names.h"

std::string ColorNailDid::ToString() const {
    std::string text = "ColorNailDid 内容:\n";
    size_t total = 0;
    for (const auto& [colour, nails] : NailObjDic) {
        text += fmt::format("颜色类型: {}\n钉子对象:\n", EnumName(colour));
        // An empty reference prints as null and still counts in the total.
        for (const Ref<NailObj>& nail : nails) text += (nail ? nail->node->name : std::string("null")) + "\n";
        text += "\n";
        total += nails.size();
    }
    return text + fmt::format("钉子对象总数: {}", total);
}
