#pragma once
// Lowering a picture's colour depth: 24, 8 or 4 bits to 1; 24 or 8 bits to 4; 24 bits to 8.
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/tdib.h"

enum class ReductionMethod { NearestColour, OrderedDither, FloydSteinberg };

struct ReductionChoices {
    ReductionMethod method;
    bool optimisedPalette; // the picture's most frequent colours, else a fixed palette
    bool windowsColours;   // 8 bits, optimised: the twenty Windows colours stay at 0-9, 246-255
};

enum class ReductionStatus {
    Reduced,
    NotAReduction, // the pair of depths is not one of the six above
    NoMemory,      // the library, a palette or a working table could not be made
};

struct Reduction {
    ReductionStatus status = ReductionStatus::NotAReduction;
    TDib picture{}; // holds a picture (MemHandle nonzero) only when Reduced
};

// A new picture of the same size at depth `target`, or why there is none; whatever else it made
// is freed. `progress` gets the percentages of every loop that runs.
//
// 1 bit keeps the library's black and white: by threshold for the nearest colour, by error
// diffusion otherwise. 4 bits: the 16 most frequent colours or StdPalette16; ordered dither
// takes the nearest entry. 8 bits: the most frequent colours (236 between the Windows colours,
// or 256), or HalftonePalette with OrderedDitherIndex for the ordered dither.
Reduction ReduceDepth(TDib source, int target, const ReductionChoices& choices, const zelbrix::Progress& progress);
