/*
 * Groups the parameter handles that style an icon and its label, so that one function can read
 * them for the flight plan and for every layer. STYLE_PARAMETERS fills the struct by position, so
 * its list must keep the order of the fields; neighbours often share a type, and the compiler
 * would not notice a swap.
 */
#pragma once

#include "properties/catalogue.h"

// The parameters that the flight plan and each layer have for their icons and labels.
struct StyleParameters {
    // On when greater than 0, like TextEnabled and EnableTextBackground.
    IntegerParameter IconEnabled;
    IntegerParameter TextEnabled;
    // 1 centres the label, anything else puts it at the top left.
    IntegerParameter TextMode;
    NumberParameter TextOffsetX;
    NumberParameter TextOffsetY;
    NumberParameter TextBorderSize;
    IntegerParameter TextBorderColor;
    // A value outside the LineJoin range is read as Round.
    IntegerParameter TextBorderLineJoin;
    IntegerParameter EnableTextBackground;
    IntegerParameter TextBackgroundColor;
    IntegerParameter TextBackgroundLineColor;
};

// Their names differ only in how they begin.
#define STYLE_PARAMETERS(prefix)                                                                   \
    StyleParameters {                                                                              \
        param::prefix##IconEnabled, param::prefix##TextEnabled, param::prefix##TextMode,           \
            param::prefix##TextOffsetX, param::prefix##TextOffsetY, param::prefix##TextBorderSize, \
            param::prefix##TextBorderColor, param::prefix##TextBorderLineJoin,                     \
            param::prefix##EnableTextBackground, param::prefix##TextBackgroundColor,               \
            param::prefix##TextBackgroundLineColor                                                 \
    }
