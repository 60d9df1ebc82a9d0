#include "present/picture_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace z::present {
namespace {

constexpr int kWeightOne = 256;
constexpr std::uint32_t kBlack = 0xFF000000u;

// The picture keeps the display's 4:3 whatever the source's own shape.
constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;

std::vector<SourceSample> nearestAxis(int source, int size) {
  std::vector<SourceSample> samples(static_cast<std::size_t>(size));
  for (int o = 0; o < size; ++o) {
    const std::int64_t twice = 2 * static_cast<std::int64_t>(size);
    const auto s = static_cast<int>((2 * static_cast<std::int64_t>(o) + 1) * source / twice);
    samples[static_cast<std::size_t>(o)] = {s, s, 0};
  }
  return samples;
}

std::vector<SourceSample> wholeAxis(int source, int factor) {
  std::vector<SourceSample> samples(static_cast<std::size_t>(source * factor));
  for (std::size_t o = 0; o < samples.size(); ++o) {
    const int s = static_cast<int>(o) / factor;
    samples[o] = {s, s, 0};
  }
  return samples;
}

// The source enlarged by the smallest whole factor that reaches the size, then sampled
// linearly at the centre of each window pixel: a sample falls between two enlarged pixels
// only at the edge of a block, and there blends its two neighbours.
std::vector<SourceSample> sharpAxis(int source, int size) {
  const int factor = std::max(1, (size + source - 1) / source);
  const int enlarged = source * factor;
  std::vector<SourceSample> samples(static_cast<std::size_t>(size));
  for (int o = 0; o < size; ++o) {
    const double u = (o + 0.5) * enlarged / size - 0.5;
    int left = static_cast<int>(std::floor(u));
    double t = u - left;
    if (left < 0) {
      left = 0;
      t = 0.0;
    }
    if (left >= enlarged - 1) {
      left = enlarged - 1;
      t = 0.0;
    }
    const int first = left / factor;
    const int second = std::min(source - 1, (left + 1) / factor);
    const int weight = first == second ? 0 : static_cast<int>(std::lround(t * kWeightOne));
    samples[static_cast<std::size_t>(o)] = {first, second, weight};
  }
  return samples;
}

// Each channel is (a * (256 - weight) + b * weight + 128) / 256, rounded down. Red and blue
// are worked out side by side in one word: neither lane can reach past its 16 bits.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
  constexpr std::uint32_t redBlue = 0xFF00FFu;
  constexpr std::uint32_t green = 0xFF00u;
  const auto w = static_cast<std::uint32_t>(weight);
  const auto rest = static_cast<std::uint32_t>(kWeightOne - weight);
  const std::uint32_t rb = ((a & redBlue) * rest + (b & redBlue) * w + 0x800080u) >> 8;
  const std::uint32_t g = ((a & green) * rest + (b & green) * w + 0x8000u) >> 8;
  return kBlack | (rb & redBlue) | (g & green);
}

// Small enough to be inlined into the loops: most neighbours are the same colour, and every
// channel of a colour blends back to itself.
inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0) return a;
  if (a == b) return kBlack | a;
  return mix(a, b, weight);
}

// A run four wide, a pixel enlarged four times as in the usual window, is stored at once.
inline std::uint32_t* fill(std::uint32_t* at, int count, std::uint32_t pixel) {
  if (count != 4) return std::fill_n(at, count, pixel);
  const std::array<std::uint32_t, 4> four{pixel, pixel, pixel, pixel};
  std::memcpy(at, four.data(), sizeof four);
  return at + 4;
}

// Whether two columns (rows) show the same pixels; the second sample of one that blends in
// none does not count.
bool sameSamples(const SourceSample& a, const SourceSample& b) {
  return a.first == b.first && a.weight == b.weight && (a.weight == 0 || a.second == b.second);
}

}  // namespace

WholeFactors integerFactors(Extent source, Extent drawable) {
  // A source pixel's own shape in the 4:3 picture, width over height.
  const double pixelAspect = static_cast<double>(kAspectWidth * source.height) /
                             static_cast<double>(kAspectHeight * source.width);
  for (int y = drawable.height / source.height; y >= 1; --y) {
    const double ideal = y * pixelAspect;
    WholeFactors best{0, y};
    for (const int x : {static_cast<int>(std::floor(ideal)), static_cast<int>(std::ceil(ideal))}) {
      if (x < 1 || x * source.width > drawable.width) continue;
      const auto error = [&](int candidate) { return std::abs(std::log(candidate / ideal)); };
      if (best.x == 0 || error(x) < error(best.x)) best.x = x;
    }
    if (best.x != 0) return best;
  }
  return {1, 1};
}

PictureScaling planScaling(cli::ScaleMode mode, Extent source, Extent drawable) {
  PictureScaling scaling;
  if (mode == cli::ScaleMode::Integer) {
    const WholeFactors f = integerFactors(source, drawable);
    const int width = source.width * f.x;
    const int height = source.height * f.y;
    scaling.picture = {(drawable.width - width) / 2, (drawable.height - height) / 2, width, height};
    scaling.columns = wholeAxis(source.width, f.x);
    scaling.rows = wholeAxis(source.height, f.y);
    return scaling;
  }
  scaling.picture = letterbox(drawable);
  const auto axis = mode == cli::ScaleMode::Sharp ? sharpAxis : nearestAxis;
  scaling.columns = axis(source.width, scaling.picture.width);
  scaling.rows = axis(source.height, scaling.picture.height);
  return scaling;
}

Placement shownArea(const PictureScaling& scaling, Placement changed, Extent drawable) {
  // Both samples of a column or row move on with it, so the columns (rows) showing source
  // pixels from a to b-1 are those from the first whose second sample reaches a to the last
  // whose first is before b.
  const auto span = [](const std::vector<SourceSample>& samples, int from, int to) {
    const auto begin = std::partition_point(samples.begin(), samples.end(),
                                            [&](const SourceSample& s) { return s.second < from; });
    const auto end = std::partition_point(begin, samples.end(),
                                          [&](const SourceSample& s) { return s.first < to; });
    return std::pair{static_cast<int>(begin - samples.begin()),
                     static_cast<int>(end - samples.begin())};
  };
  const Placement& p = scaling.picture;
  const auto [left, right] = span(scaling.columns, changed.x, changed.x + changed.width);
  const auto [top, bottom] = span(scaling.rows, changed.y, changed.y + changed.height);
  const int x0 = std::max(0, p.x + left);
  const int y0 = std::max(0, p.y + top);
  const int x1 = std::min(drawable.width, p.x + right);
  const int y1 = std::min(drawable.height, p.y + bottom);
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void drawScaled(const PictureScaling& scaling, const SourcePixels& source, Placement area,
                std::uint32_t* out, int outPitch, ScalingSpace& space) {
  const Placement& p = scaling.picture;
  // The picture's part of the area; a picture wider than the drawable area (integer mode in
  // a tiny window) is cut to it by the area.
  const int left = std::clamp(p.x, area.x, area.x + area.width);
  const int right = std::clamp(p.x + p.width, left, area.x + area.width);
  const int top = std::clamp(p.y, area.y, area.y + area.height);
  const int bottom = std::clamp(p.y + p.height, top, area.y + area.height);
  const auto width = static_cast<std::size_t>(right - left);
  // Neighbouring columns that show the same samples show the same pixel in every row, so
  // each run of them is worked out once (an enlarged source pixel is such a run).
  std::vector<ColumnRun>& runs = space.runs;
  runs.clear();
  for (int x = left - p.x; x < right - p.x; ++x) {
    const SourceSample& c = scaling.columns[static_cast<std::size_t>(x)];
    if (!runs.empty() && sameSamples(runs.back().sample, c)) {
      ++runs.back().count;
    } else {
      runs.push_back({c, 1});
    }
  }
  // The source rows these picture rows show, one pixel a run; the picture's rows copy or
  // blend two of them.
  int firstSourceRow = 0;
  if (bottom > top) {
    firstSourceRow = scaling.rows[static_cast<std::size_t>(top - p.y)].first;
    const int lastSourceRow = scaling.rows[static_cast<std::size_t>(bottom - 1 - p.y)].second;
    space.rows.resize(runs.size() * static_cast<std::size_t>(lastSourceRow - firstSourceRow + 1));
    const auto step = static_cast<std::size_t>(source.step);
    std::uint32_t* row = space.rows.data();
    for (int y = firstSourceRow; y <= lastSourceRow; ++y) {
      const std::uint32_t* from =
          source.pixels.data() + static_cast<std::ptrdiff_t>(y) * source.pitch;
      for (const ColumnRun& run : runs) {
        const SourceSample& c = run.sample;
        *row++ = blend(from[static_cast<std::size_t>(c.first) * step],
                       from[static_cast<std::size_t>(c.second) * step], c.weight);
      }
    }
  }
  const auto cached = [&](int sourceRow) {
    return space.rows.data() + static_cast<std::size_t>(sourceRow - firstSourceRow) * runs.size();
  };
  // A picture row showing the same samples as the one above is a copy of it.
  const std::uint32_t* above = nullptr;
  const SourceSample* aboveSample = nullptr;
  for (int y = area.y; y < area.y + area.height; ++y) {
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y - area.y) * outPitch;
    if (y < top || y >= bottom) {
      std::fill(line, line + area.width, kBlack);
      continue;
    }
    std::fill(line, line + (left - area.x), kBlack);
    std::fill(line + (right - area.x), line + area.width, kBlack);
    std::uint32_t* picture = line + (left - area.x);
    const SourceSample& r = scaling.rows[static_cast<std::size_t>(y - p.y)];
    if (aboveSample != nullptr && sameSamples(*aboveSample, r)) {
      std::memcpy(picture, above, width * sizeof *line);
      continue;
    }
    const std::uint32_t* first = cached(r.first);
    const std::uint32_t* second = cached(r.second);
    std::uint32_t* at = picture;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const std::uint32_t pixel = r.weight == 0 ? first[i] : blend(first[i], second[i], r.weight);
      at = fill(at, runs[i].count, pixel);
    }
    above = picture;
    aboveSample = &r;
  }
}

}  // namespace z::present
