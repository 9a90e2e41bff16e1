#pragma once

#include <vector>

namespace client {

class CurveSpline;

// The arc-length tables of one curve: what makes its parameter proportional
// to the distance travelled. Built once per set of points.
class CurveLengthTable {
public:
    // Arc length of each sample interval over the total, indexed
    // segment * samplesPerSegment + sample.
    std::vector<float> sampleLengths;
    // cumulative[0] = 0, cumulative[k + 1] = cumulative[k] + sampleLengths[k].
    std::vector<float> cumulative;
    // The parameter at which the curve reaches the start of each segment, one
    // entry per point; exactly 1 at the end of an open curve.
    std::vector<float> pointParams;
    // The curve's arc length in world units.
    float totalLength = 0;

    void BuildLengthTable(CurveSpline& curve);
    void BuildPointParams(const CurveSpline& curve);
};

}  // namespace client
