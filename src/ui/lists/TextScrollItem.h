#pragma once

#include "ui/lists/BaseScrollItem.h"

namespace client {

// A plain list row for recycling scroll views: one label of the row's size
// showing its entry as text. Template type name "TextScrollItem", the type
// name scripts give to BaseScrollView.updateListData.
class TextScrollItem : public BaseScrollItem {
public:
    static constexpr float kWidth = 400;
    static constexpr float kHeight = 60;

    static void RegisterType();

    void initUI() override;
    void OnUpdateExc() override;
    float Width() const override { return kWidth; }
    float Height() const override { return kHeight; }
};

}  // namespace client
