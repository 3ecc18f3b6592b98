#pragma once

#include <string>
#include <vector>

// The lyrics of a song: the track they follow, and lines each starting at a measure.
class LetraGP4 {
public:
    int getTrack() const { return track_; }
    void setTrack(int track) { track_ = track; }
    const std::vector<int>& getCompassosInicio() const { return compassosInicio_; }
    void setCompassosInicio(std::vector<int> compassos) { compassosInicio_ = std::move(compassos); }
    const std::vector<std::string>& getLinhas() const { return linhas_; }
    void setLinhas(std::vector<std::string> linhas) { linhas_ = std::move(linhas); }

private:
    int track_ = 0;
    std::vector<int> compassosInicio_;
    std::vector<std::string> linhas_;
};
