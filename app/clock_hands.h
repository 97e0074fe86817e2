#pragma once
// The geometry of the analog clock: the three hands for a time of day and the sixty minute marks
// of the face, as lines from the centre outwards.

#include <array>

namespace app {

struct ClockLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    int width = 1;
};

// Hour, minute and second hand, in that order. The hour hand moves in five-minute steps.
std::array<ClockLine, 3> clockHands(int hour, int minute, int second, double width, double height);

std::array<ClockLine, 60> clockFaceMarks(double width, double height);

} // namespace app
