// Draws the sample pictures that go with the sample data: a star field, the title picture, the
// ship-sheet background, one ship for every picture number used in hulls.tsv, and a portrait and
// a logo for each of the eleven races.
//
// Usage: make_sample_pictures <table-dir> <out-dir>
//
// Every picture is an uncompressed 8-bit Windows bitmap sharing one fixed 256-colour palette.
// All art is drawn procedurally from fixed seeds, so repeated runs give identical files. Any
// problem is reported with the file concerned, and the program exits with status 1.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kPi = std::numbers::pi;

// std::exit ends the program at once with status 1, so no caller continues past a failure and no
// later picture is written.
[[noreturn]] void fail(const std::string& where, const std::string& message) {
  std::cerr << "make_sample_pictures: " << where << ": " << message << '\n';
  std::exit(1);
}

struct Rgb {
  double r, g, b;  // 0..255, clamped when a palette entry is chosen
};

// Linear interpolation per channel: t = 0 gives a and t = 1 gives b; t is not clamped, so values
// outside 0..1 extrapolate.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb a, double k) {
  return {a.r * k, a.g * k, a.b * k};
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// The shared palette: a 6x6x6 colour cube, 20 greys between the cube's grey steps, and 10 deep
// blue and 10 violet tones so that faint space backgrounds do not collapse to black.
const std::array<Rgb, 256>& palette() {
  // Built once on the first call. Pixels store positions in this array, so the order of the
  // entries fixes the meaning of every index written.
  static const std::array<Rgb, 256> colours = [] {
    std::array<Rgb, 256> p{};
    int n = 0;
    // The cube fills indices 0..215, with index 0 pure black: Canvas starts filled with it, and
    // drawShip treats it as an empty pixel.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) p[n++] = {r * 51.0, g * 51.0, b * 51.0};
    // k runs 1..24 but skips multiples of 5, which leaves 20 greys; k = 5, 10, 15 and 20 would
    // repeat the cube greys 51, 102, 153 and 204.
    for (int k = 1; k < 25; ++k)
      if (k % 5 != 0) p[n++] = {k * 10.2, k * 10.2, k * 10.2};
    // The blue tones fill indices 236..245 and the violet ones 246..255, so the table holds
    // exactly 256 entries.
    for (int k = 1; k <= 10; ++k) p[n++] = {2.0 * k, 3.0 * k, 8.0 + 6.0 * k};
    for (int k = 1; k <= 10; ++k) p[n++] = {6.0 + 6.0 * k, 2.0 + 2.0 * k, 12.0 + 7.0 * k};
    return p;
  }();
  return colours;
}

// Nearest palette entry by weighted distance, cached on a 64-level grid per channel.
uint8_t nearest(Rgb c) {
  // One entry for each 6-bit red, green and blue triple (2^18 in all); -1 marks a cell that has
  // not been searched yet.
  static std::vector<int16_t> cache(1 << 18, -1);
  // Each channel is truncated to 64 levels 4 units wide: 130 becomes level 32, and values below 0
  // or above 255 clamp to level 0 or 63.
  const auto level = [](double v) { return std::clamp(static_cast<int>(v) >> 2, 0, 63); };
  const int key = (level(c.r) << 12) | (level(c.g) << 6) | level(c.b);
  if (cache[key] < 0) {
    // The search runs from the centre of the cell (level*4+2, so level 32 searches at 130), which
    // gives every colour in the cell the same answer.
    const double r = (key >> 12) * 4 + 2, g = ((key >> 6) & 63) * 4 + 2, b = (key & 63) * 4 + 2;
    double best = 1e30;
    for (int i = 0; i < 256; ++i) {
      const Rgb& p = palette()[i];
      // An error in green counts twice as much as one in red, and an error in blue one and a half
      // times as much.
      const double d =
          2 * (p.r - r) * (p.r - r) + 4 * (p.g - g) * (p.g - g) + 3 * (p.b - b) * (p.b - b);
      // Strict less-than keeps the lowest index when two entries are equally near.
      if (d < best) best = d, cache[key] = static_cast<int16_t>(i);
    }
  }
  return static_cast<uint8_t>(cache[key]);
}

// A bit mixer used both by Rng and as the corner hash in valueNoise; the same input always gives
// the same output.
uint64_t mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// splitmix64: small, fast and the same on every platform.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  // The state moves on by a fixed step and the mixed value is returned, so each seed yields one
  // fixed sequence.
  uint64_t next() { return mix64(state_ += 0x9E3779B97F4A7C15ULL); }
  // The top 53 bits, scaled by 2^-53, give a double in [0, 1) that is represented exactly.
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double range(double low, double high) { return low + (high - low) * uniform(); }
  // Returns 0..n-1; n must be positive.
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

// Smooth value noise in 0..1, used to give nebulae some structure.
double valueNoise(double x, double y, uint64_t seed) {
  // Each integer lattice corner gets a hashed value in [0, 1). Smoothstep weights then blend the
  // four corners around (x, y), so the result is continuous and stays within 0..1.
  const double fx = std::floor(x), fy = std::floor(y);
  const auto corner = [&](double cx, double cy) {
    // Going through int64_t lets negative lattice coordinates hash to distinct values.
    const auto ix = static_cast<uint64_t>(static_cast<int64_t>(cx));
    const auto iy = static_cast<uint64_t>(static_cast<int64_t>(cy));
    return static_cast<double>(mix64(seed ^ mix64(ix * 0x9E3779B1ULL + iy)) >> 11) * 0x1.0p-53;
  };
  // Smoothstep maps 0.5 to 0.5 and has zero slope at 0 and 1, which hides the lattice lines.
  const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double sx = smooth(x - fx), sy = smooth(y - fy);
  const double top = corner(fx, fy) + (corner(fx + 1, fy) - corner(fx, fy)) * sx;
  const double bottom = corner(fx, fy + 1) + (corner(fx + 1, fy + 1) - corner(fx, fy + 1)) * sx;
  return top + (bottom - top) * sy;
}

struct Point {
  double x, y;
};

struct Canvas {
  int width, height;
  std::vector<uint8_t> pixels;  // palette indices, top row first

  // A new canvas is all index 0, which is black.
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}

  // put and blend check bounds; index and at do not, so their callers must pass coordinates inside
  // the canvas.
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint8_t& index(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Rgb at(int x, int y) const { return palette()[pixels[static_cast<size_t>(y) * width + x]]; }
  void put(int x, int y, Rgb c) {
    // Picks the nearest palette entry without dithering; used for hard edges and single pixels.
    if (inside(x, y)) index(x, y) = nearest(c);
  }
  // Ordered (Bayer) dithering spreads a colour over neighbouring palette entries so that
  // gradients do not band; the step grows with brightness as the palette gets coarser.
  void dither(int x, int y, Rgb c, double strength = 1.0) {
    static constexpr int kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    // Example: a colour whose largest channel is 200, at strength 1, gives amplitude 60, so the
    // offsets span about -28 to +28.
    const double amplitude = strength * (10 + 0.25 * std::max({c.r, c.g, c.b}));
    // The same offset goes to all three channels, shifting brightness rather than hue.
    const double offset = ((kBayer[(y & 3) * 4 + (x & 3)] + 0.5) / 16 - 0.5) * amplitude;
    put(x, y, {c.r + offset, c.g + offset, c.b + offset});
  }
  void blend(int x, int y, Rgb c, double alpha, double strength = 1.0) {
    // Mixes with whatever is already drawn, so drawing order matters. Strength 0 makes dither add
    // no offset.
    if (inside(x, y)) dither(x, y, mix(at(x, y), c, std::clamp(alpha, 0.0, 1.0)), strength);
  }
};

// Calls paint(x, y) for every pixel whose centre lies inside the ellipse.
template <class Paint>
void forEllipse(const Canvas& c, double cx, double cy, double rx, double ry, Paint paint) {
  // The bounding box is clamped to the canvas, so paint only ever gets in-canvas coordinates; rx
  // and ry must be non-zero because they divide.
  const int y0 = std::max(0, static_cast<int>(cy - ry)),
            y1 = std::min(c.height - 1, static_cast<int>(cy + ry) + 1);
  const int x0 = std::max(0, static_cast<int>(cx - rx)),
            x1 = std::min(c.width - 1, static_cast<int>(cx + rx) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Tests the pixel centre (offset by 0.5) in coordinates normalised by the radii.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) paint(x, y);
    }
}

// Calls paint(x, y) for every pixel whose centre lies inside the polygon (even-odd scanlines).
template <class Paint>
void forPolygon(const Canvas& c, const std::vector<Point>& points, Paint paint) {
  // Only rows between the highest and lowest vertex, clamped to the canvas, are scanned.
  double top = 1e9, bottom = -1e9;
  for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  std::vector<double> crossings;
  for (int y = std::max(0, static_cast<int>(top));
       y <= std::min(c.height - 1, static_cast<int>(bottom)); ++y) {
    const double sy = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // The half-open test counts a vertex lying on the scanline once and skips horizontal edges,
      // so b.y - a.y is never zero in the division.
      if ((a.y <= sy) != (b.y <= sy))
        crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    // Once sorted, the crossings pair up into inside spans: first to second, third to fourth, and
    // so on.
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
           x <= std::min(c.width - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5))); ++x)
        paint(x, y);
  }
}

void fillEllipse(Canvas& c, double cx, double cy, double rx, double ry, Rgb colour) {
  forEllipse(c, cx, cy, rx, ry, [&](int x, int y) { c.put(x, y, colour); });
}
void fillPolygon(Canvas& c, const std::vector<Point>& points, Rgb colour) {
  forPolygon(c, points, [&](int x, int y) { c.put(x, y, colour); });
}
// Four corners, starting at the top left, for forPolygon and fillPolygon.
std::vector<Point> rect(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}
void line(Canvas& c, double x0, double y0, double x1, double y1, Rgb colour, double alpha = 1) {
  // One step per pixel along the longer axis: a line from (0, 0) to (10, 3) visits 11 points.
  // Blending at strength 0 mixes the colour in without dither noise.
  const int steps = std::max(1, static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    c.blend(static_cast<int>(x0 + (x1 - x0) * t), static_cast<int>(y0 + (y1 - y0) * t), colour,
            alpha, 0);
  }
}
// Mirror image of a shape about the horizontal line y = axis.
std::vector<Point> mirrored(std::vector<Point> points, double axis) {
  // Reflects each y: with axis 74, a point at y 60 moves to 88.
  for (Point& p : points) p.y = 2 * axis - p.y;
  return points;
}

void writeBmp(const Canvas& c, const fs::path& path) {
  // Bitmap rows are padded to a multiple of 4 bytes: a width of 182 gives 184.
  const uint32_t rowBytes = (static_cast<uint32_t>(c.width) + 3) & ~3u;
  // Pixel data starts after the 14-byte file header, the 40-byte info header and 256 four-byte
  // palette entries.
  const uint32_t dataOffset = 14 + 40 + 256 * 4,
                 dataSize = rowBytes * static_cast<uint32_t>(c.height);
  std::string out;
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  out += "BM";
  // The file size, a reserved zero, and the offset of the pixel data.
  put(dataOffset + dataSize, 4), put(0, 4), put(dataOffset, 4);
  // A positive height means the rows are stored bottom-up, which is why the pixel loop below
  // starts at the last row.
  put(40, 4), put(static_cast<uint32_t>(c.width), 4), put(static_cast<uint32_t>(c.height), 4);
  // One plane, 8 bits per pixel, no compression, the data size, the two resolutions, and 256
  // palette colours used.
  put(1, 2), put(8, 2), put(0, 4), put(dataSize, 4), put(2835, 4), put(2835, 4), put(256, 4),
      put(0, 4);
  // Each palette entry is stored as blue, green, red, then a zero byte.
  for (const Rgb& p : palette()) {
    put(static_cast<uint32_t>(std::lround(p.b)), 1),
        put(static_cast<uint32_t>(std::lround(p.g)), 1);
    put(static_cast<uint32_t>(std::lround(p.r)), 1), put(0, 1);
  }
  for (int y = c.height - 1; y >= 0; --y) {  // bottom row first
    out.append(reinterpret_cast<const char*>(&c.pixels[static_cast<size_t>(y) * c.width]), c.width);
    // Zero bytes pad each row up to rowBytes.
    out.append(rowBytes - c.width, '\0');
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  file.close();
  // close flushes first, so testing the stream afterwards also catches a failed flush.
  if (!file) fail(path.string(), "cannot write");
}

// Each star takes exactly four draws from rng, so changing count shifts every draw that follows
// it.
void starField(Canvas& c, Rng& rng, int count, double maxBrightness) {
  constexpr Rgb kTints[] = {{255, 255, 255}, {190, 210, 255}, {255, 230, 190}, {255, 200, 190}};
  for (int i = 0; i < count; ++i) {
    const int x = rng.below(c.width), y = rng.below(c.height);
    // Brightness runs from 0.2 to 1.0 times maxBrightness. Cubing the draw makes most stars dim: a
    // draw of 0.5 gives 0.3.
    const double brightness = maxBrightness * (0.2 + 0.8 * std::pow(rng.uniform(), 3));
    const Rgb colour = scale(kTints[rng.below(4)], brightness);
    c.put(x, y, colour);
    // With maxBrightness at 0.75 or below this is never reached, so the dimmer fields for ships
    // and the sheet get no crosses.
    if (brightness > 0.75) {  // the brightest stars get a small cross
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (c.inside(x + dx, y + dy)) c.blend(x + dx, y + dy, colour, 0.45, 0);
    }
  }
}

// Black at the top fading to deep blue, a faint nebula and a few hundred stars. The nebula is a
// few Gaussian blobs broken up by two octaves of value noise, mixed in before dithering so that
// the two do not beat against each other.
void deepSpace(Canvas& c, Rng& rng, int stars) {
  struct Blob {
    double x, y, r;
  };
  // The blobs cluster around a centre drawn from the middle half of the canvas.
  const double cx = rng.range(0.25, 0.75) * c.width, cy = rng.range(0.25, 0.75) * c.height;
  std::vector<Blob> blobs;
  for (int i = 0; i < 6; ++i)
    blobs.push_back({cx + rng.range(-0.18, 0.18) * c.width, cy + rng.range(-0.12, 0.12) * c.height,
                     rng.range(0.07, 0.16) * c.width});
  // Drawn after the blobs; reordering these draws would change every picture made from this seed.
  const uint64_t seed = rng.next();
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      Rgb colour = mix({0, 0, 4}, {8, 12, 46}, static_cast<double>(y) / c.height);
      double density = 0;
      for (const Blob& b : blobs)
        density += std::exp(-((x - b.x) * (x - b.x) + (y - b.y) * (y - b.y)) / (b.r * b.r));
      const double n = 0.65 * valueNoise(x / 70.0, y / 60.0, seed) +
                       0.35 * valueNoise(x / 23.0, y / 19.0, seed + 1);
      // The mix weight is density (capped at 1) times noise, so the nebula fades wherever either
      // is low, and the noise also picks between its blue and violet tones.
      colour = mix(colour, mix({20, 30, 80}, {70, 25, 90}, n), std::min(1.0, density) * n * 1.2);
      // Half-strength dither stops the faint gradient from banding without speckling it.
      c.dither(x, y, colour, 0.5);
    }
  // Stars come last, so they sit on top of the nebula.
  starField(c, rng, stars, 1.0);
}

// 5x7 glyphs for the few characters the title needs; bit 4 is the leftmost column.
void drawText(Canvas& c, std::string_view text, int x, int y, int size, Rgb colour) {
  struct Glyph {
    char ch;
    uint8_t rows[7];
  };
  static constexpr Glyph kGlyphs[] = {
      {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'E', {31, 16, 16, 30, 16, 16, 31}},
      {'N', {17, 25, 21, 19, 17, 17, 17}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
      {'R', {30, 17, 17, 30, 20, 18, 17}}, {'A', {14, 17, 17, 31, 17, 17, 17}},
      {'3', {31, 2, 4, 2, 1, 17, 14}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
      {'.', {0, 0, 0, 0, 0, 12, 12}}};
  // A character with no glyph, such as the space, draws nothing but still moves the pen on.
  for (const char ch : text) {
    for (const Glyph& g : kGlyphs) {
      if (g.ch != ch) continue;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g.rows[row] & (16 >> col))
            fillPolygon(c, rect(x + col * size, y + row * size, size, size),
                        mix(colour, kWhite, row < 2 ? 0.35 : 0));
    }
    // Each character advances six cells: five glyph columns and one blank column.
    x += 6 * size;
  }
}

void drawTitle(Canvas& c) {
  Rng rng(0x7171E5ULL);
  deepSpace(c, rng, 320);

  // Banded planet lit from the upper left, with a tilted ring whose far half it hides.
  const double px = 440, py = 330, radius = 120;
  // Sphere shading: the normal comes from the pixel's offset from the centre, light is its dot
  // product with a direction from the upper left and towards the viewer, and 0.04 keeps the dark
  // side from going fully black.
  forEllipse(c, px, py, radius, radius, [&](int x, int y) {
    const double nx = (x + 0.5 - px) / radius, ny = (y + 0.5 - py) / radius;
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    const double light = std::max(0.0, -0.55 * nx - 0.45 * ny + 0.7 * nz) * 0.95 + 0.04;
    // Bands follow ny and are bent by stretched noise, so they wave instead of running straight.
    const double band = 0.5 + 0.5 * std::sin(ny * 17 + 2.5 * valueNoise(x / 30.0, y / 9.0, 5));
    c.dither(x, y, scale(mix({200, 150, 90}, {150, 80, 60}, band), light));
  });
  const double tilt = -0.3, flatten = 0.27;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const double dx = x + 0.5 - px, dy = y + 0.5 - py;
      // Rotates each pixel by tilt into ring coordinates (u, v), then divides v by flatten, which
      // turns the ring's ellipse into a circle; r is that circle's radius in planet radii.
      const double u = dx * std::cos(tilt) + dy * std::sin(tilt),
                   v = -dx * std::sin(tilt) + dy * std::cos(tilt);
      const double r = std::hypot(u, v / flatten) / radius;
      // Keeps only 1.3 to 2.15 planet radii, and skips the half with v < 0 where it lies over the
      // planet disc, so the planet covers that half while the v >= 0 half is drawn over it.
      if (r < 1.3 || r > 2.15 || (v < 0 && dx * dx + dy * dy < radius * radius)) continue;
      const double density = 0.55 + 0.45 * std::sin(r * 40) * std::sin(r * 13);
      // The gap between 1.75 and 1.82 radii is drawn at a quarter of the opacity.
      c.blend(x, y, {210, 190, 160}, density * (r > 1.75 && r < 1.82 ? 0.2 : 0.8));
    }
  forEllipse(c, 130, 390, 22, 22, [&](int x, int y) {  // a small grey moon
    // The light centre (120, 380) sits up and left of the moon's centre (130, 390), so the
    // highlight is at the upper left; shade falls by 1/900 per squared pixel of distance and never
    // drops below 0.15.
    const double shade = std::clamp(
        1.1 - ((x - 120.0) * (x - 120.0) + (y - 380.0) * (y - 380.0)) / 900.0, 0.15, 1.0);
    c.dither(x, y, scale({170, 170, 180}, shade));
  });

  // Banner across the top: a translucent dark panel between gold rules, with the title.
  forPolygon(c, rect(70, 40, 500, 80), [&](int x, int y) {
    // 75% opacity over the stars, with weak dither so the panel stays smooth.
    c.blend(x, y, {6, 10, 40}, 0.75, 0.3);
  });
  for (const double y : {40.0, 119.0}) {
    fillPolygon(c, rect(70, y, 500, 2), {220, 180, 70});
    // A diamond marks each end of each gold rule.
    for (const double x : {70.0, 570.0})
      fillPolygon(c, {{x - 8, y + 1}, {x, y - 7}, {x + 8, y + 1}, {x, y + 9}}, {240, 200, 90});
  }
  // The shadow goes 3 pixels down and right before the gold text is drawn on top. Ten characters
  // at size 6 span 10*36 - 6 = 354 pixels; half of that is 177, which centres the title on x =
  // 320.
  drawText(c, "ZENDRA 3.5", 320 - 177 + 3, 59 + 3, 6, {40, 20, 0});
  drawText(c, "ZENDRA 3.5", 320 - 177, 59, 6, {235, 190, 60});
}

// Very dark and low in contrast, since coloured text is drawn over it.
void drawSheetBackground(Canvas& c) {
  Rng rng(0xBAC4ULL);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      c.dither(x, y, mix({2, 3, 12}, {6, 9, 28}, static_cast<double>(y) / c.height), 0.4);
  // A faint grid every 24 pixels, starting at 12.
  for (int x = 12; x < c.width; x += 24) line(c, x, 0, x, c.height - 1, {18, 27, 60}, 0.5);
  for (int y = 12; y < c.height; y += 24) line(c, 0, y, c.width - 1, y, {18, 27, 60}, 0.5);
  const auto frame = [&](double x, double y, double w, double h) {
    line(c, x, y, x + w, y, {26, 40, 80}), line(c, x, y + h, x + w, y + h, {26, 40, 80});
    line(c, x, y, x, y + h, {26, 40, 80}), line(c, x + w, y, x + w, y + h, {26, 40, 80});
  };
  // The outer frame and three panels.
  frame(6, 6, 567, 368), frame(14, 14, 270, 170), frame(296, 14, 270, 170),
      frame(14, 196, 552, 170);
  // Dim stars only: at 0.3 none of them get a cross.
  starField(c, rng, 140, 0.3);
}

void drawShip(Canvas& c, int number) {
  // The seed depends on the picture number, so each ship comes out the same on every run but
  // differs from the others.
  Rng rng(0x5A5A0000ULL + static_cast<uint64_t>(number) * 7919);
  starField(c, rng, 40, 0.6);

  constexpr Rgb kMetals[] = {{150, 155, 165}, {180, 165, 130}, {120, 145, 120}, {170, 115, 90},
                             {205, 205, 210}, {135, 120, 165}, {100, 135, 170}};
  constexpr Rgb kAccents[] = {{220, 50, 40}, {240, 180, 30}, {40, 170, 230},
                              {60, 200, 90}, {200, 60, 200}, {235, 235, 235}};
  constexpr Rgb kGlows[] = {{255, 150, 40}, {80, 200, 255}, {140, 255, 120}, {255, 90, 200}};
  // The metal is tinted up to 15% towards a random accent.
  const Rgb metal = mix(kMetals[rng.below(7)], kAccents[rng.below(6)], rng.range(0, 0.15));
  const Rgb accent = kAccents[rng.below(6)];
  const Rgb glow = kGlows[rng.below(4)];
  const double cy = c.height / 2.0, length = rng.range(80, 150), half = rng.range(9, 22);
  // rear + length/2 is always 91, half of the 182-pixel canvas width: length 100 gives rear 41 and
  // nose 141.
  const double rear = 16 + (150 - length) / 2, nose = rear + length;
  const int style = rng.below(4), seam = 5 + rng.below(6);
  const double stripe = rear + length * rng.range(0.3, 0.7), stripeWidth = rng.range(3, 8);

  // The ship is drawn on its own black canvas and laid over the stars at the end.
  Canvas ship(c.width, c.height);
  // Hull shading: brighter on the upper side, darker towards the edges, with seams and a band.
  const auto hull = [&](double extent, double axis, double brightness) {
    // extent, axis and brightness are captured by value because the painter outlives this call to
    // hull; metal, stripe, seam and ship are taken by reference.
    return [&, extent, axis, brightness](int x, int y) {
      const double t = std::clamp((y + 0.5 - axis) / extent, -1.0, 1.0);
      // t runs from -1 at the upper edge to 1 at the lower one, so the factor is 0.8 at the top,
      // 1.05 on the axis and 0.4 at the bottom.
      Rgb colour = scale(metal, brightness * (1.05 - 0.45 * t * t - 0.2 * t));
      if (x >= stripe && x < stripe + stripeWidth) colour = mix(colour, accent, 0.7);
      // Darkens every seam-th column counted from rear.
      if ((x - static_cast<int>(rear)) % seam == 0) colour = scale(colour, 0.7);
      ship.dither(x, y, colour, 0.5);
    };
  };

  // The saucer style gets none or one pair of wings; the other styles get one or two.
  const int pairs = style == 2 ? rng.below(2) : 1 + rng.below(2);
  for (int i = 0; i < pairs; ++i) {
    const double chord = length * rng.range(0.2, 0.4);
    // front is where the root edge ends, placed so the whole chord lies behind it and ahead of
    // rear.
    const double front = rear + chord + (length - chord) * rng.range(0.05, 0.55);
    // span is capped at cy - 5, so the wings stay at least 5 pixels inside the top and bottom
    // edges.
    const double span = std::min(cy - 5, half + rng.range(12, 50));
    const double sweep = chord * rng.range(-0.2, 0.9), tip = chord * rng.range(0.25, 0.6);
    // The root lies along the axis from front - chord to front; the tip is pushed back by sweep,
    // and a negative sweep leans it forward.
    const std::vector<Point> wing = {{front - chord, cy},
                                     {front, cy},
                                     {front - sweep, cy - span},
                                     {front - sweep - tip, cy - span}};
    const auto paint = [&](int x, int y) {
      // The last 3 pixels towards the tip take the accent colour.
      const bool edge = span - std::abs(y + 0.5 - cy) < 3;
      Rgb colour = scale(metal, 0.7 - 0.1 * i);
      if (edge) colour = accent;
      if ((x - static_cast<int>(rear)) % seam == 0) colour = scale(colour, 0.75);
      ship.dither(x, y, colour, 0.3);
    };
    // Each wing is drawn above the axis and mirrored below it.
    forPolygon(ship, wing, paint), forPolygon(ship, mirrored(wing, cy), paint);
    const std::vector<Point> pod = rect(front - sweep - tip, cy - span - 2, tip + 3, 4);
    fillPolygon(ship, pod, {70, 70, 80}), fillPolygon(ship, mirrored(pod, cy), {70, 70, 80});
    // Single-pixel lights at the tips: red on the upper wing, green on the lower one.
    ship.put(static_cast<int>(front - sweep + 2), static_cast<int>(cy - span), {255, 60, 60});
    ship.put(static_cast<int>(front - sweep + 2), static_cast<int>(cy + span), {60, 255, 60});
  }

  const int engines = 1 + rng.below(3);
  const double nacelle = rng.range(3, 6);
  for (int e = 0; e < engines; ++e) {
    // Two engines sit at ±0.5 half from the axis, three at -0.7, 0 and +0.7 half.
    const double ey =
        cy + (engines == 1 ? 0 : (e - (engines - 1) / 2.0) * half * (engines == 2 ? 1.0 : 0.7));
    // The exhaust glow is drawn first so the nacelle covers its inner part; its alpha 0.9(1 - r)²
    // falls to 0 at the ellipse edge.
    forEllipse(ship, rear - 4, ey, 16, nacelle + 5, [&](int x, int y) {
      const double dx = (x + 0.5 - rear + 4) / 16, dy = (y + 0.5 - ey) / (nacelle + 5);
      ship.blend(x, y, glow, 0.9 * std::pow(1 - std::sqrt(dx * dx + dy * dy), 2));
    });
    forPolygon(ship, rect(rear - 3, ey - nacelle, length * 0.3, 2 * nacelle),
               hull(nacelle, ey, 0.8));
    fillPolygon(ship, rect(rear - 5, ey - nacelle + 1, 3, 2 * nacelle - 2), {60, 60, 70});
    fillEllipse(ship, rear - 6, ey, 2.5, nacelle * 0.7, mix(glow, kWhite, 0.6));
  }

  // By default the cockpit sits 15% of the length behind the nose; the saucer moves it to the
  // saucer's centre.
  double cockpit = nose - length * 0.15;
  if (style == 0) {  // long ellipse
    forEllipse(ship, rear + length / 2, cy, length / 2, half, hull(half, cy, 1));
  } else if (style == 1) {  // wedge
    const std::vector<Point> wedge = {
        {rear, cy - half}, {rear + length * 0.35, cy - half * 0.95}, {nose, cy - 1.5},
        {nose, cy + 1.5},  {rear + length * 0.35, cy + half * 0.95}, {rear, cy + half}};
    forPolygon(ship, wedge, hull(half, cy, 1));
  } else if (style == 2) {  // saucer on a neck over an engineering hull
    // The disc radius is capped at cy - 6 so the saucer fits the canvas height.
    const double disc = std::min(cy - 6, half * rng.range(1.6, 2.4));
    cockpit = nose - disc;
    forEllipse(ship, rear + length * 0.25, cy, length * 0.25, half * 0.8,
               hull(half * 0.8, cy, 0.9));
    // The neck runs from the engineering hull to the saucer's centre at nose - disc.
    forPolygon(
        ship,
        rect(rear + length * 0.3, cy - half * 0.4, nose - disc - rear - length * 0.3, half * 0.8),
        hull(half * 0.4, cy, 0.85));
    forEllipse(ship, cockpit, cy, disc, disc, [&](int x, int y) {
      const double r = std::hypot(x + 0.5 - cockpit, y + 0.5 - cy) / disc;
      Rgb colour = scale(metal, 1.05 - 0.35 * r * r - 0.15 * (y + 0.5 - cy) / disc);
      // An accent ring at 0.85 of the radius and a darker groove at 0.55.
      if (std::abs(r - 0.85) < 0.05) colour = accent;
      if (std::abs(r - 0.55) < 0.03) colour = scale(colour, 0.7);
      ship.dither(x, y, colour, 0.5);
    });
  } else {  // spine carrying a row of modules
    forPolygon(ship, rect(rear, cy - half * 0.3, length - 10, half * 0.6),
               hull(half * 0.3, cy, 0.85));
    forPolygon(ship, {{nose - 12, cy - half * 0.5}, {nose, cy}, {nose - 12, cy + half * 0.5}},
               hull(half * 0.5, cy, 1));
    const int modules = 2 + rng.below(3);
    for (int m = 0; m < modules; ++m) {
      // Module centres are spread evenly from 12% to 82% of the length.
      const double mx = rear + length * (0.12 + 0.7 * (m + 0.5) / modules),
                   mw = length / modules * 0.35;
      const double mh = half * rng.range(0.6, 1.0);
      if (rng.below(2) == 0)
        forEllipse(ship, mx, cy, mw, mh, hull(mh, cy, 1));
      else
        forPolygon(ship, rect(mx - mw, cy - mh, 2 * mw, 2 * mh), hull(mh, cy, 0.95));
    }
  }

  // A few coloured panels, mirrored, and only where there is already hull underneath.
  for (int k = rng.below(4); k > 0; --k) {
    const std::vector<Point> panel =
        rect(rear + length * rng.range(0.15, 0.6), cy - half * rng.range(0.2, 0.6),
             rng.range(4, 10), rng.range(2, 4));
    const Rgb colour = mix(metal, accent, rng.range(0.3, 0.7));
    const auto paint = [&](int x, int y) {
      // Checks the ship canvas, so a panel only lands on hull already drawn; forPolygon passes
      // only in-canvas pixels, as index requires.
      if (ship.index(x, y) != 0) ship.dither(x, y, colour, 0.4);
    };
    forPolygon(ship, panel, paint), forPolygon(ship, mirrored(panel, cy), paint);
  }

  const double glassX = 3 + half * 0.2, glassY = 2 + half * 0.12;
  forEllipse(ship, cockpit, cy, glassX, glassY, [&](int x, int y) {
    // The glass lightens towards its top.
    ship.dither(x, y,
                mix({40, 110, 170}, {150, 230, 255}, std::clamp((cy - y) / glassY + 0.3, 0.0, 1.0)),
                0.5);
  });
  // A white glint on the glass.
  ship.put(static_cast<int>(cockpit + glassX * 0.3), static_cast<int>(cy - glassY * 0.5), kWhite);

  // Both canvases have the same size, so their pixel indices line up.
  for (size_t i = 0; i < c.pixels.size(); ++i)
    if (ship.pixels[i] != 0) c.pixels[i] = ship.pixels[i];
  c.put(0, c.height - 1, kBlack);  // the viewer may use this corner's colour as transparent
}

// One colour per race, indexed 0..10 by the loop in main.
constexpr Rgb kRaceColours[11] = {{220, 50, 50},  {240, 140, 30},  {230, 215, 50}, {130, 220, 50},
                                  {40, 160, 80},  {50, 200, 220},  {60, 100, 235}, {145, 70, 225},
                                  {225, 60, 180}, {200, 200, 215}, {165, 105, 55}};

// An abstract alien bust in the race colour over a gradient; the head shape varies by race.
void drawPortrait(Canvas& c, int race) {
  // The seed depends on the race, so each portrait is fixed across runs.
  Rng rng(0xFACE00ULL + static_cast<uint64_t>(race));
  const Rgb base = kRaceColours[race];
  const double cx = c.width / 2.0, headY = rng.range(36, 42);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      // A halo lightens the background within 55 pixels of the head's centre.
      const double halo = std::max(0.0, 1 - std::hypot(x - cx, y - headY) / 55);
      c.dither(
          x, y,
          mix(mix(scale(base, 0.4), kBlack, static_cast<double>(y) / c.height), base, 0.3 * halo),
          0.7);
    }

  const Rgb skin = mix(base, {210, 195, 170}, 0.4),
            cloth = mix(scale(base, 0.3), {60, 60, 75}, 0.5);
  // Centred at y 112, below the 98-pixel canvas, so only the top of the shoulders shows.
  forEllipse(c, cx, 112, 52, 36, [&](int x, int y) {
    c.dither(x, y, scale(cloth, 1.2 - 0.5 * std::abs(x - cx) / 52), 0.6);
  });
  fillPolygon(c, {{cx - 16, 78}, {cx + 16, 78}, {cx, 96}}, scale(base, 0.8));
  forPolygon(c, rect(cx - 8, headY + 15, 16, 22),
             [&](int x, int y) { c.dither(x, y, scale(skin, 0.6), 0.6); });

  const double rx = rng.range(17, 23), ry = rng.range(22, 27);
  // The same sphere lighting as the planet, applied to skin.
  const auto shaded = [&](double ex, double ey, double erx, double ery) {
    return [&, ex, ey, erx, ery](int x, int y) {
      const double nx = (x + 0.5 - ex) / erx, ny = (y + 0.5 - ey) / ery;
      const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
      c.dither(x, y, scale(skin, 0.35 + 0.75 * std::max(0.0, -0.5 * nx - 0.4 * ny + 0.75 * nz)),
               0.6);
    };
  };
  // These features come before the head, which is drawn over their roots.
  switch (race % 4) {
    case 0:  // pointed ears
      for (const double side : {-1.0, 1.0})
        forPolygon(c,
                   {{cx + side * rx * 0.8, headY - 6},
                    {cx + side * (rx + 14), headY - 16},
                    {cx + side * rx * 0.8, headY + 6}},
                   shaded(cx, headY, rx + 14, ry));
      break;
    case 1:  // tall cranium
      forEllipse(c, cx, headY - ry * 0.6, rx * 0.8, ry * 0.8,
                 shaded(cx, headY - ry * 0.6, rx * 0.8, ry * 0.8));
      break;
    case 2:  // crest
      forPolygon(c, {{cx - 5, headY - ry + 4}, {cx, headY - ry - 14}, {cx + 5, headY - ry + 4}},
                 [&](int x, int y) { c.put(x, y, base); });
      break;
    default:  // horns
      for (const double side : {-1.0, 1.0})
        forPolygon(c,
                   {{cx + side * rx * 0.4, headY - ry * 0.7},
                    {cx + side * (rx + 6), headY - ry - 10},
                    {cx + side * rx * 0.7, headY - ry * 0.4}},
                   [&](int x, int y) {
                     c.put(x, y, {220, 215, 200});
                   });
  }
  forEllipse(c, cx, headY, rx, ry, shaded(cx, headY, rx, ry));
  // Races 1, 4, 7 and 10; drawn after the head, extending it downwards.
  if (race % 3 == 1) {  // pointed chin
    forPolygon(c,
               {{cx - rx * 0.7, headY + ry * 0.5},
                {cx + rx * 0.7, headY + ry * 0.5},
                {cx, headY + ry + 8}},
               shaded(cx, headY, rx, ry + 8));
  }
  // This draw is always taken, so the eye draws after it get the same values whether or not
  // antennae are drawn.
  if (rng.below(2) == 0) {  // antennae
    for (const double side : {-1.0, 1.0}) {
      line(c, cx + side * 6, headY - ry + 2, cx + side * 16, headY - ry - 14, skin);
      fillEllipse(c, cx + side * 16, headY - ry - 14, 2.5, 2.5, mix(base, kWhite, 0.5));
    }
  }

  const double eyeY = headY + rng.range(-3, 3), eyeRx = rng.range(3.5, 6.5),
               eyeRy = rng.range(2.5, 5);
  const bool glowing = rng.below(2) == 0;
  for (const double side : {-1.0, 1.0}) {
    const double ex = cx + side * rx * 0.42;
    // Glowing eyes are pale race colour with white pupils; the others are dark with race-coloured
    // pupils.
    fillEllipse(c, ex, eyeY, eyeRx, eyeRy, glowing ? mix(base, kWhite, 0.6) : Rgb{10, 10, 20});
    fillEllipse(c, ex, eyeY, eyeRx * 0.4, eyeRy * 0.7, glowing ? kWhite : scale(base, 0.8));
    c.put(static_cast<int>(ex - eyeRx * 0.4), static_cast<int>(eyeY - eyeRy * 0.4), kWhite);
  }
  // The mouth is a dark line below the eyes.
  line(c, cx - rx * 0.3, headY + ry * 0.55, cx + rx * 0.3, headY + ry * 0.55, scale(skin, 0.3));
}

// A geometric emblem in the race colour on black: frame, inner star and centre boss.
void drawLogo(Canvas& c, int race) {
  Rng rng(0x1060ULL + static_cast<uint64_t>(race));
  const Rgb base = kRaceColours[race];
  const double cx = c.width / 2.0, cy = c.height / 2.0, radius = 44;
  const auto frame = [&](double size) -> std::vector<Point> {
    std::vector<Point> shape;
    if (race % 3 == 1) {  // shield
      for (const Point p : {Point{-0.8, -0.9},
                            {0.8, -0.9},
                            {0.8, 0.15},
                            {0.5, 0.6},
                            {0, 0.95},
                            {-0.5, 0.6},
                            {-0.8, 0.15}})
        shape.push_back({cx + p.x * size, cy + p.y * size});
    } else {  // circle, or a regular polygon with six to eight sides
      const int sides = race % 3 == 0 ? 48 : 6 + race % 3;
      for (int i = 0; i < sides; ++i) {
        // Vertices start at the top (angle -π/2) and run clockwise on screen, since y grows
        // downwards.
        const double a = 2 * kPi * i / sides - kPi / 2;
        shape.push_back({cx + std::cos(a) * size, cy + std::sin(a) * size});
      }
    }
    return shape;
  };
  // Three nested fills: a dark outer edge, a light band, then a black interior, which leaves a
  // ring.
  fillPolygon(c, frame(radius), scale(base, 0.55));
  fillPolygon(c, frame(radius * 0.9), mix(base, kWhite, 0.3));
  fillPolygon(c, frame(radius * 0.82), {0, 0, 0});

  // Three to seven points.
  const int points = 3 + race % 5;
  const double turn = rng.range(0, 2 * kPi / points), inner = rng.range(0.3, 0.5);
  std::vector<Point> star;
  // Even vertices are outer points at 0.66 of the radius, odd ones inner at 0.66 times inner.
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn + kPi * i / points - kPi / 2,
                 r = radius * (i % 2 == 0 ? 0.66 : 0.66 * inner);
    star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  forPolygon(c, star, [&](int x, int y) {
    // The 3 and the /3 cancel, so the sign changes every π/points of angle, splitting each point
    // into a light face and a darker one.
    const double facet =
        std::sin(3 * std::atan2(y + 0.5 - cy, x + 0.5 - cx) * points / 3.0 - turn * points);
    c.put(x, y, scale(base, facet > 0 ? 1.0 : 0.7));
  });
  if (race % 2 == 1) {  // small orbs between the star points
    for (int i = 0; i < points; ++i) {
      // The same angles as the star's inner vertices, between the points.
      const double a = turn + kPi * (2 * i + 1) / points - kPi / 2;
      fillEllipse(c, cx + std::cos(a) * radius * 0.6, cy + std::sin(a) * radius * 0.6, 3, 3,
                  mix(base, kWhite, 0.4));
    }
  }
  // A black disc with a light boss inside it.
  fillEllipse(c, cx, cy, 6, 6, {0, 0, 0});
  fillEllipse(c, cx, cy, 3, 3, mix(base, kWhite, 0.5));
}

// Collects the picture numbers (column 2) of every hull row.
std::set<int> readPictureNumbers(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path.string(), "cannot open");
  std::set<int> pictures;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::string where = path.string() + ":" + std::to_string(lineNumber);
    std::vector<std::string_view> fields;
    // Splits on tabs; a trailing tab yields an empty last field.
    for (size_t start = 0;;) {
      const size_t tab = line.find('\t', start);
      fields.push_back(std::string_view(line).substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (fields.size() < 3)
      fail(where, "expected at least 3 columns, found " + std::to_string(fields.size()));
    // The row number in column 0 is checked but not kept; only column 2 is collected.
    for (const size_t column : {size_t{0}, size_t{2}}) {
      int value = 0;
      const std::string_view field = fields[column];
      const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
      if (error != std::errc() || end != field.data() + field.size() || value < 1 || value > 9999)
        fail(where, "'" + std::string(field) + "' is not a number from 1 to 9999");
      if (column == 2) pictures.insert(value);
    }
  }
  // bad() reports a read error; reaching the end of the file normally is not one.
  if (in.bad()) fail(path.string(), "cannot read");
  if (pictures.empty()) fail(path.string(), "no hull rows");
  return pictures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sample_pictures <table-dir> <out-dir>\n";
    return 1;
  }
  const fs::path outDir = argv[2];
  std::set<int> ships = readPictureNumbers(fs::path(argv[1]) / "hulls.tsv");
  // Two more picture numbers beyond those in the table; the set ignores them if they are already
  // present.
  ships.insert({152, 153});
  std::error_code error;
  // An existing folder is not an error; only a failure to create it is.
  fs::create_directories(outDir, error);
  if (error) fail(outDir.string(), "cannot create folder: " + error.message());

  Canvas stars(640, 480);
  Rng rng(0x5EA5ULL);
  deepSpace(stars, rng, 380);
  writeBmp(stars, outDir / "zendra33.bmp");

  Canvas title(640, 480);
  drawTitle(title);
  writeBmp(title, outDir / "zendra3tit.bmp");

  Canvas sheet(580, 381);
  drawSheetBackground(sheet);
  writeBmp(sheet, outDir / "ZENDRA3BACK.BMP");

  // Each ship's seed depends on its number, so the set's ascending order does not change any
  // picture.
  for (const int number : ships) {
    Canvas ship(182, 148);
    drawShip(ship, number);
    writeBmp(ship, outDir / ("ZENDRA" + std::to_string(number) + ".BMP"));
  }

  // Output file numbers per race index; both arrays need all 11 entries for the loop below.
  constexpr int kPortraits[11] = {22, 44, 53, 70, 75, 91, 95, 116, 127, 139, 150};
  constexpr int kLogos[11] = {21, 48, 52, 71, 83, 93, 94, 115, 126, 138, 151};
  for (int race = 0; race < 11; ++race) {
    Canvas portrait(114, 98), logo(114, 98);
    drawPortrait(portrait, race);
    drawLogo(logo, race);
    writeBmp(portrait, outDir / ("zendra" + std::to_string(kPortraits[race]) + ".bmp"));
    writeBmp(logo, outDir / ("zendra" + std::to_string(kLogos[race]) + ".bmp"));
  }
  return 0;
}
