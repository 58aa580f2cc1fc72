#pragma once
// A gradient's stops as text, as CSS writes a gradient's colour stops: a comma-separated list
// of colours, RRGGBB or RRGGBBAA with or without '#', each followed by an optional position in
// percent. Stops without a position are spread evenly between their neighbours, the first
// defaulting to 0 % and the last to 100 %:
//
//   FF0000, FFA500 20%, 0000FF80   red at 0 %, orange at 20 %, half-transparent blue at 100 %
#include "engine/Gradient.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tintlace {

// A stop list that cannot be read; the message (English, one line) names the stop at fault.
class StopListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stops of `text`: a valid gradient (stopsProblem) or StopListError. Positions are rounded
// to hundredths of a percent, spread positions too.
std::vector<GradientStop> parseStopList(std::string_view text);

// The shortest text parseStopList reads back as `stops` (colours in capitals, alpha only when
// not opaque, a position only where the even spread would not give it):
// "FFFF00, 00FFFF, FF00FF" for three plain stops.
std::string stopListText(std::span<const GradientStop> stops);

// A position as a percentage without trailing zeros: "0%", "20%", "33.33%", "0.5%".
std::string positionText(int position);

// Where the stop `index` of `count` in a run between stops at `from` and `to` (index 0 at
// `from`, index `count` at `to`) lies when it has no position of its own, rounded to the
// nearest hundredth of a percent.
int spreadPosition(int from, int to, int index, int count);

// Which of `positions` (in order, 0..`full`) a list of stops must give for a reader that
// spreads the others evenly to find them all: not the first at 0 nor the last at `full`, nor
// one the even spread between its written neighbours gives. `exactSpread`: the spread is exact
// (as CSS places stops), otherwise rounded as spreadPosition rounds it.
std::vector<bool> positionsToWrite(std::span<const int> positions, int full, bool exactSpread);

} // namespace tintlace
