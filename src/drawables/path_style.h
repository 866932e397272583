#pragma once

#include "platform/canvas.h"

struct PathStyle {
    Pen Line;
    double StepNm = 0;  // a longer segment is drawn in steps, so that it bends as its great circle
    bool MarkSteps = false;
};
