#pragma once

#include "playback/TListenedComponent.h"

// An analysis of recorded sound as a row of bars (bins), with four listener slots that are told
// after each analysis (what 0) and when its tables are built (what 2).
class TBarAnalysis : public TListenedComponent<4> {
public:
    virtual int GetBarCount() const = 0;
    virtual double GetBarValue(int i) const = 0;
    virtual double GetBarFrequency(int i) const = 0;
};
