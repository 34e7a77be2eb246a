#include "foundation/tables/GeneralRows.h"

#include "foundation/settings/BMSConfig.h"

namespace {

constexpr int kPassBankRow = 1;
constexpr size_t kPassBankValues = 2;  // points for one filling, coins that a filling pays
constexpr int kConstantsRow = 1;
constexpr size_t kSpareSlotValues = 2;  // cells at first, cells at most
constexpr size_t kSupplyBoxValues = 2;  // points for each pack, points that open the box
// As many as the built-in values of GlobalConfig that start-up replaces with them.
constexpr size_t kRotateValues = 5, kScaleValues = 2, kHingeValues = 1;

template <class T>
const T& RowOf(const std::vector<T>& rows, int id) {
    const auto found = std::ranges::find(rows, id, &T::id);
    if (found == rows.end()) throw std::runtime_error(fmt::format("there is no row of id {}", id));
    return *found;
}

template <class V>
void RequireIn(const std::vector<V>& list, size_t count, int id, const char* name) {
    RequireLength(list, count, fmt::format("row {}: {}", id, name).c_str());
}

}  // namespace

void Game_GlobalCfg::ValidateTable(const std::vector<Game_GlobalCfg>& rows) {
    // The remote lists are read by index up to the length of their defaults; row 2, the levels that explain the
    // special screws, is only searched and may hold any number.
    const BMSConfigData remote;
    const std::initializer_list<std::pair<int, size_t>> integerRows{
        {kPassBankRow, kPassBankValues}, {2, 0},
        {3, remote.PUZZLE.size()},       {4, remote.INTER_INFO.size()},
        {5, remote.REVIEW.size()},       {6, remote.SYSTEM_LEVEL.size()},
        {7, remote.TRANSPARENT.size()}};
    for (const auto& [id, count] : integerRows) RequireIn(RowOf(rows, id).d1, count, id, "d1");
    constexpr int kFocusRow = 8;
    RequireIn(RowOf(rows, kFocusRow).d2, remote.FOCUS_INFO.size(), kFocusRow, "d2");
}

void Game_ConstCfg::ValidateTable(const std::vector<Game_ConstCfg>& rows) {
    const Game_ConstCfg& row = RowOf(rows, kConstantsRow);
    RequireIn(row.spareSlot_info, kSpareSlotValues, kConstantsRow, "spareSlot_info");
    RequireIn(row.rotate_info, kRotateValues, kConstantsRow, "rotate_info");
    RequireIn(row.scale_info, kScaleValues, kConstantsRow, "scale_info");
    RequireIn(row.hingeJoint_info, kHingeValues, kConstantsRow, "hingeJoint_info");
    RequireIn(row.unlimitsupple_box_awrd, kSupplyBoxValues, kConstantsRow, "unlimitsupple_box_awrd");
    if (row.Piggy_Progress <= 0) throw std::runtime_error("row 1: Piggy_Progress must be above 0");
}
