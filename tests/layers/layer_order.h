#pragma once
// The intended order of the layers, bottom first, and the dependencies of src/CMakeLists.txt
// that run against it: a library depends on libraries of lower layers only, and on one of its
// own layer only where the layer allows that pair. An outside library (Qt's widgets, say) may be
// linked from the layer that places it upwards.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "layers/library_layers.h"

namespace layers {

struct Layer {
    std::string name;
    std::set<std::string> libraries;                           // ours, the programs included
    std::set<std::string> outside = {};                        // linked from this layer upwards
    std::set<std::pair<std::string, std::string>> within = {}; // user, used: both of this layer
};

// "user (layer) depends on used (layer), a higher layer", "... of its own layer", and the same
// with "links" for an outside library; every library (ours or outside) that no layer places and
// every library of ours that a layer places but the list does not build.
std::vector<std::string> orderViolations(const Libraries& libs, const std::vector<Layer>& order);

} // namespace layers
