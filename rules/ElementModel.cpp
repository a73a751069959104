// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "ElementModel.h"

namespace quartigiro {

namespace {

struct PositionRow {
    int sunLeft, sunTop;
    int markerLeft, markerTop;
    NumeralTarget target;
};

// The dial as designed, in dial pixels, indexed by position (0 is the numeral 12). The markers
// are placed by hand, not on a circle, so the hands differ slightly in length.
constexpr std::array<PositionRow, kPositions> kPositionTable{{
    {144, 24, 160, 56, {136, 24, 49, 41}},
    {216, 40, 216, 72, {216, 40, 25, 41}},
    {256, 88, 256, 112, {264, 96, 25, 25}},
    {272, 152, 272, 168, {272, 144, 33, 41}},
    {256, 208, 248, 216, {256, 216, 25, 25}},
    {208, 256, 208, 256, {216, 264, 17, 25}},
    {144, 280, 160, 264, {152, 280, 25, 33}},
    {88, 256, 112, 256, {88, 256, 25, 41}},
    {32, 216, 64, 224, {40, 208, 33, 41}},
    {16, 144, 40, 168, {16, 144, 33, 41}},
    {48, 88, 80, 112, {32, 88, 49, 41}},
    {88, 40, 112, 72, {80, 40, 41, 41}},
}};

}  // namespace

ElementModel::ElementModel() {
    for (std::size_t k = 0; k < kPositionTable.size(); ++k) {
        const PositionRow& row = kPositionTable[k];
        Image1[k] = {.visible = true,
                     .automaticDrag = true,
                     .dragIcon = DragIcon::Sun,
                     .left = row.sunLeft,
                     .top = row.sunTop};
        Label1[k] = {.visible = true, .left = row.markerLeft, .top = row.markerTop};
        numeralTargets[k] = row.target;
    }
    Image2 = {.visible = true,
              .automaticDrag = false,
              .dragIcon = DragIcon::Cloud,
              .left = 280,
              .top = 288};
    Image3 = {
        .visible = true, .automaticDrag = false, .dragIcon = DragIcon::Sun, .left = 8, .top = 288};
    lnLunga = {.visible = false, .end = {272, 168}};
    lnDopo = {.visible = false, .end = {160, 64}};
}

}  // namespace quartigiro
