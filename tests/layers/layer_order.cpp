/*
 * Checks the declared dependencies of each library against an ordered list of layers. Two maps
 * from places give every name of ours and every outside name its layer and rank; orderViolations
 * first reports names a layer places but the list does not build, then walks each built library's
 * dependencies, those of ours against the first map and outside ones against the second. Reports
 * come out in map order and unsorted.
 */
#include "layers/layer_order.h"

#include <map>

namespace layers {

namespace {

// rank is the layer's index, bottom first, so a larger rank is a higher layer.
struct Place {
    std::size_t rank;
    const Layer* layer;
};

std::map<std::string, Place> places(const std::vector<Layer>& order, bool outside)
{
    std::map<std::string, Place> out;
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        for (const std::string& name : outside ? order[rank].outside : order[rank].libraries)
            out.emplace(name, Place{rank, &order[rank]});
    return out;
}

} // namespace

std::vector<std::string> orderViolations(const Libraries& libs, const std::vector<Layer>& order)
{
    const std::map<std::string, Place> ours = places(order, false);
    const std::map<std::string, Place> outside = places(order, true);
    std::vector<std::string> out;
    for (const auto& [name, place] : ours)
        if (!libs.directDeps.count(name))
            out.push_back(name + ": placed in " + place.layer->name + " but not built");

    // A library of ours that no layer places is reported once, below, not at each of its users.
    const auto check = [&](const std::string& user, const Place& own, const std::string& used, bool isOurs) {
        const std::map<std::string, Place>& placed = isOurs ? ours : outside;
        const std::string verb = isOurs ? " depends on " : " links ";
        const auto theirs = placed.find(used);
        if (theirs == placed.end()) {
            if (!isOurs)
                out.push_back(user + verb + used + ", which no layer places");
        } else if (theirs->second.rank > own.rank) {
            out.push_back(user + " (" + own.layer->name + ")" + verb + used + " (" + theirs->second.layer->name +
                          "), a higher layer");
        } else if (isOurs && theirs->second.rank == own.rank && !own.layer->within.count({user, used})) {
            out.push_back(user + " (" + own.layer->name + ")" + verb + used + " of its own layer");
        }
    };
    for (const auto& [name, deps] : libs.directDeps) {
        const auto own = ours.find(name);
        if (own == ours.end()) {
            out.push_back(name + ": no layer places this library");
            continue;
        }
        for (const std::string& dep : deps)
            check(name, own->second, dep, true);
        if (const auto linked = libs.outsideDeps.find(name); linked != libs.outsideDeps.end())
            for (const std::string& dep : linked->second)
                check(name, own->second, dep, false);
    }
    return out;
}

} // namespace layers
