/*
 * Computes the analog clock's lines in widget coordinates, with no drawing. Both functions centre
 * on the middle of the given size and use the radius of the largest circle that fits. They turn a
 * clock position into an angle, with 0 at the top, and let ray() lay a line along it from an inner
 * to an outer distance. Angle 0 of cos and sin points right, and y grows downwards, so subtracting
 * 90 degrees puts twelve at the top.
 */
#include "app/clock_hands.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The clock's own value of π; the face used a shorter one still.
constexpr double kPiHands = 3.14159;
constexpr double kPiFace = 3.1415;

// from and to are distances from the centre along the angle. A from of 0 gives a hand; a from near
// r gives a short mark at the rim.
ClockLine ray(double cx, double cy, double from, double to, double angle, int width) {
    return ClockLine{cx + from * std::cos(angle), cy + from * std::sin(angle),
                     cx + to * std::cos(angle), cy + to * std::sin(angle), width};
}

} // namespace

std::array<ClockLine, 3> clockHands(int hour, int minute, int second, double width, double height) {
    const double cx = width / 2;
    const double cy = height / 2;
    const double r = std::min(width, height) / 2;
    // The integer division snaps the minute down to a multiple of five. At 3:47, 47 / 5 * 5 = 45,
    // so the position is 3.75 and the hour angle is 30 * 3.75 - 90 = 22.5 degrees. Hours past 12
    // need no reduction because cos and sin repeat every 360 degrees.
    const double hourPosition = hour + (minute / 5 * 5) / 60.0;
    const double hourAngle = (30 * hourPosition - 90) * kPiHands / 180;
    const double minuteAngle = (6.0 * minute - 90) * kPiHands / 180;
    const double secondAngle = (6.0 * second - 90) * kPiHands / 180;
    // The hands are 0.6, 0.85 and 1.0 times the radius long and 5, 2 and 1 pixels wide.
    return {ray(cx, cy, 0, 0.6 * r, hourAngle, 5), ray(cx, cy, 0, 0.85 * r, minuteAngle, 2),
            ray(cx, cy, 0, r, secondAngle, 1)};
}

std::array<ClockLine, 60> clockFaceMarks(double width, double height) {
    const double cx = width / 2;
    const double cy = height / 2;
    const double r = std::min(width, height) / 2;
    std::array<ClockLine, 60> marks;
    for (int i = 0; i < 60; ++i) {
        const double angle = (6.0 * i - 90) * kPiFace / 180;
        double f = 0.95;
        int lineWidth = 1;
        // Every fifteenth mark (12, 3, 6, 9) is 4 pixels wide and starts at 0.9 r. The other
        // five-minute marks stay 1 pixel wide but start further in, at 0.85 r. All remaining marks
        // are short lines from 0.95 r.
        if (i % 15 == 0) {
            f = 0.9;
            lineWidth = 4;
        } else if (i % 5 == 0) {
            f = 0.85;
        }
        marks[static_cast<std::size_t>(i)] = ray(cx, cy, f * r, r, angle, lineWidth);
    }
    return marks;
}

} // namespace app
