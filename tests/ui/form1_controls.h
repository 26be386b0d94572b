// The window's controls as the tests name them, written once: every test
// that walks the controls, the tab order or the boxes takes them from here,
// so a control added to the window is added to each such test at once.
#pragma once

#include <QString>
#include <QStringList>

// Every control of the window by objectName: the three buttons, each box
// after its caption, the total and the picture.
inline const QStringList kControls = {
    "cmdCalculate", "cmdReset", "cmdExit",      "Label1",  "txtTransportation", "Label2",
    "txtClothing",  "Label3",   "txtTickets",   "Label4",  "txtFlowers",        "Label5",
    "txtDinner",    "Label6",   "lblTotalCost", "Picture1"};

// The order Tab walks the window in, from the control that has the focus at
// the start.
inline const QStringList kTabCycle = {"cmdCalculate",      "cmdReset",    "cmdExit",
                                      "txtTransportation", "txtClothing", "txtTickets",
                                      "txtFlowers",        "txtDinner",   "Picture1"};

// The entry boxes, top to bottom.
inline const QStringList kBoxes = {"txtTransportation", "txtClothing", "txtTickets",
                                   "txtFlowers", "txtDinner"};
