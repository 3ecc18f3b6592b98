#pragma once

#include <vector>

#include "gpreader/BatidaGP4.h"

// The beats of one track in one measure, in file order.
class CompassoTrackGP4 {
public:
    CompassoTrackGP4() = default;
    explicit CompassoTrackGP4(std::vector<BatidaGP4> batidas) : batidas_(std::move(batidas)) {}

    const std::vector<BatidaGP4>& getBatidas() const { return batidas_; }
    std::vector<BatidaGP4>& getBatidas() { return batidas_; }

private:
    std::vector<BatidaGP4> batidas_;
};
