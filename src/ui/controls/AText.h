#pragma once

#include "engine/canvas/Label.h"

/// A label that cuts a long text short instead of shrinking it.
class AText : public Label {
public:
    int MaxWigth = 0;  ///< units; 0 for no limit
    std::string Suffix = "...";

    FIELDS_AFTER(Label, MaxWigth, Suffix)

    void SetText(const std::string& value) override;
    bool IsMaxWidth() const { return MaxWigth != 0 && MeasureWidth(oldStr) > static_cast<float>(MaxWigth); }

private:
    std::string oldStr;
};
