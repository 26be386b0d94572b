// The window's controls, one row each, in tab order; places in twips.
//
// Free of Qt, so that every face of the calculator is laid out from this one
// table: Form1 builds its widgets from it (ui/), and the web page's layout
// and markup are generated from it when the page is built (web/).
// The captions are the untranslated source texts. QT_TRANSLATE_NOOP marks
// them for Qt's translation tools under the fixed context "Form", which the
// window translates them in and the page reads them from the catalogues by;
// where Qt is absent it is only a plain string.
#pragma once

#include <cstddef>

#include "core/cost_item.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tovrin::layout {

// The window is designed in twips, 1/1440 inch: 15 twips a pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;

// A place in twips. It converts to any rectangle type built from
// (left, top, width, height), such as Qt's QRect, without naming it here.
struct Twips {
  int left;
  int top;
  int width;
  int height;
  template <class Rect>
  constexpr operator Rect() const {
    return Rect(left, top, width, height);
  }
};

// clang-format off
struct ButtonRow {
  const char* name;
  const char* caption;
  const char* tip;
  Twips twips;
};
inline constexpr ButtonRow kButtons[] = {
    {"cmdCalculate", QT_TRANSLATE_NOOP("Form", "&Calculate"), QT_TRANSLATE_NOOP("Form", "Calculate"), {2400, 2400, 1215, 495}},
    {"cmdReset", QT_TRANSLATE_NOOP("Form", "&Reset"), QT_TRANSLATE_NOOP("Form", "Reset"), {6960, 2400, 1215, 495}},
    {"cmdExit", QT_TRANSLATE_NOOP("Form", "E&xit"), QT_TRANSLATE_NOOP("Form", "Exit"), {4680, 3600, 1215, 495}},
};

// A caption label and the control it names.
struct CaptionedRow {
  const char* label;
  const char* caption;
  Twips label_twips;
  const char* control;
  Twips control_twips;
};
// One row per cost item, in CostItem order: its caption label and its box.
inline constexpr CaptionedRow kItems[kCostItemCount] = {
    {"Label1", QT_TRANSLATE_NOOP("Form", "Cost of Transportation"), {120, 0, 1905, 240}, "txtTransportation", {240, 360, 1215, 495}},
    {"Label2", QT_TRANSLATE_NOOP("Form", "Cost of Clothing"), {4680, 0, 1365, 240}, "txtClothing", {4680, 360, 1215, 495}},
    {"Label3", QT_TRANSLATE_NOOP("Form", "Cost of Tickets"), {9120, 0, 1245, 240}, "txtTickets", {9120, 360, 1215, 495}},
    {"Label4", QT_TRANSLATE_NOOP("Form", "Cost of Flowers"), {240, 1200, 1305, 240}, "txtFlowers", {240, 1560, 1215, 495}},
    {"Label5", QT_TRANSLATE_NOOP("Form", "Cost of Dinner"), {4680, 1200, 1215, 240}, "txtDinner", {4680, 1560, 1215, 495}},
};

// The total: its caption label and the value label.
inline constexpr CaptionedRow kTotal = {"Label6", QT_TRANSLATE_NOOP("Form", "Total Cost"), {9360, 1200, 960, 240}, "lblTotalCost", {9240, 1560, 1215, 495}};

struct PictureRow {
  const char* name;
  Twips twips;
};
inline constexpr PictureRow kPicture = {"Picture1", {4080, 5040, 2325, 2865}};

inline constexpr Twips kClientArea = {0, 0, 10560, 9015};
// clang-format on

}  // namespace tovrin::layout
