/*
 * Switches an image's icon and label separately, and styles the label.
 */
#pragma once

#include "drawables/label.h"

struct ImageStyle {
    bool IconEnabled = true;
    bool TextEnabled = true;
    LabelStyle Label;
};
