#pragma once

#include "simhost/simulator.h"

// Flies the aircraft for one second as the autopilot would, then runs a frame of 18 ticks. It heads
// for the end of the GPS's active leg, at the selected speed or else at the ground speed it has,
// and holds the selected altitude once it meets it. Until then it flies the vertical speed that was
// last sent, even a wrong one. Answers false, once the frame has run, when there was nowhere left
// to fly to.
bool FlyOneSecond(Simulator& simulator);
