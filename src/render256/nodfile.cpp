// Model files: the check of a whole image, the copy into a NodModel, the
// texture names and the texture coordinates.
#include "render256/nodfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "render256/kitload.h"
#include "render256/textures.h"

namespace {

std::string Say(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The message is cut to 599 characters if longer.
std::string Say(const char* format, ...) {
  char text[600];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Loaders 2 and 3 append their number to the function names in messages; loader 1 appends nothing.
const char* Suffix(int loader) { return loader == 2 ? "2" : loader == 3 ? "3" : ""; }

// The name of a texture record: at most 16 characters.
void CopyName(char (&name)[17], const uint8_t* record) {
  // Zero-filled first, so the copy is terminated even when all 16 record bytes are non-zero.
  std::memset(name, 0, sizeof name);
  for (int i = 0; i < 16 && record[i] != 0; ++i) name[i] = static_cast<char>(record[i]);
}

// Reads "R%iG%iB%i"; false unless all three are read and each is 0-255.
bool ReadFlatColour(const char* name, int* r, int* g, int* b) {
  // `%i` also takes hex and octal forms, so "R0x10G0B0" reads red as 16. Fewer than three
  // conversions, or any value outside 0-255, gives false.
  if (std::sscanf(name, "R%iG%iB%i", r, g, b) < 3) return false;
  return *r >= 0 && *r <= 255 && *g >= 0 && *g <= 255 && *b >= 0 && *b <= 255;
}

template <size_t N>
bool Finite(const float (&values)[N]) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// One point record: x, y and z at 0, 4 and 8 and, in a jointed model's
// records of at least NOD_POINT2_MIN_SIZE bytes, the joint and origin at 12
// and 14.
struct PointRecord {
  float xyz[3] = {};
  int16_t joint = 0, origin = 0;
};

// Precondition: NodCheckImage has accepted the image, so record i lies inside it. Version 1
// records leave joint and origin 0.
PointRecord ReadPoint(const uint8_t* image, const NodLayout& l, int32_t i) {
  const uint8_t* p = image + l.pointsAt + static_cast<int64_t>(i) * l.pointSize;
  PointRecord r;
  for (int k = 0; k < 3; ++k) r.xyz[k] = LoadF32(p + 4 * k);
  if (l.version == 2) {
    r.joint = LoadI16(p + 12);
    r.origin = LoadI16(p + 14);
  }
  return r;
}

// One surface record, as the file holds it: flags at 0, the corners' u at
// 4 and v at 20, the normal at 36, the corners' points at 48, the texture at
// 56 and, in records of NOD_SURFACE_SIZED_SIZE bytes or more, the texture's
// width and height at 58 and 62 (0 in shorter records). The record is at
// least NOD_SURFACE_MIN_SIZE bytes: the table check has seen to that.
struct SurfaceRecord {
  uint8_t flags = 0;
  float u[4] = {}, v[4] = {}, normal[3] = {};
  int16_t point[4] = {};
  int16_t texture = 0;
  int32_t width = 0, height = 0;
};

// Precondition: NodCheckImage has accepted the image. The width and height are read only when the
// record is long enough to hold bytes 58-65.
SurfaceRecord ReadSurface(const uint8_t* image, const NodLayout& l, int32_t i) {
  const uint8_t* s = image + l.surfacesAt + static_cast<int64_t>(i) * l.surfaceSize;
  SurfaceRecord r;
  r.flags = s[0];
  for (int c = 0; c < 4; ++c) {
    r.u[c] = LoadF32(s + 4 + 4 * c);
    r.v[c] = LoadF32(s + 20 + 4 * c);
    r.point[c] = LoadI16(s + 48 + 2 * c);
  }
  for (int k = 0; k < 3; ++k) r.normal[k] = LoadF32(s + 36 + 4 * k);
  r.texture = LoadI16(s + 56);
  if (l.surfaceSize >= NOD_SURFACE_SIZED_SIZE) {
    r.width = LoadI32(s + 58);
    r.height = LoadI32(s + 62);
  }
  return r;
}

// One table of the header: its count and record size against the file.
struct TableCheck {
  // The running offset: each accepted table starts where the previous one ended, beginning just
  // after the header.
  const uint8_t* image;
  uint32_t size;
  const char* file;
  int64_t at;
  // Holds only the first failure.
  std::string error;

  // Takes count x recordSize bytes from `at`; answers where the table starts.
  uint32_t Take(int32_t count, int32_t recordSize, int32_t minCount, int32_t maxCount, int32_t minSize,
                const char* function, const char* what) {
    // Once a table has failed, later calls change nothing, so the message names the first bad
    // table.
    if (!error.empty()) return 0;
    if (count < minCount || recordSize <= 0) {
      error = Say("%s: Invalid number of %s (%d of %d bytes) in file '%s'", function, what, count, recordSize, file);
      return 0;
    }
    if (count > maxCount) {
      error = Say("%s: %d records, more than %d, in file '%s'", function, count, maxCount, file);
      return 0;
    }
    if (recordSize < minSize) {
      error = Say("%s: records of %d bytes, fewer than %d, in file '%s'", function, recordSize, minSize, file);
      return 0;
    }
    const uint32_t start = static_cast<uint32_t>(at);
    // Advanced in 64 bits so count x size cannot wrap. With `at` 100, 10 records of 16 bytes give
    // a start of 100 and a next offset of 260; in a 200-byte file that is reported as 60 bytes
    // over.
    at += static_cast<int64_t>(count) * recordSize;
    if (at > size)
      error = Say("NOD_LoadWorld() - exceded allocated memory by %lld bytes in file '%s'",
                  static_cast<long long>(at - size), file);
    return start;
  }
};

constexpr int32_t kNoLimit = 0x7FFFFFFF;

}  // namespace

// Pure white, pure blue and pure green become the three kit colour markers. Any other colour is
// packed 5-6-5, each channel first scaled to a percentage: red 255 gives 100 and then 3200 / 101 =
// 31, green 128 gives 50 and then 3200 / 101 = 31, blue 0 gives 0, so the result is 31 * 2048 + 31
// * 32 = 64480.
int32_t NodFlatColour(int red, int green, int blue) {
  if (red == 255 && green == 255 && blue == 255) return NOD_KIT_COLOUR_1;
  if (red == 0 && green == 0 && blue == 255) return NOD_KIT_COLOUR_2;
  if (red == 0 && green == 255 && blue == 0) return NOD_KIT_COLOUR_3;
  return (((red * 100 / 255) * 32) / 101) * 2048 + (((green * 100 / 255) * 64) / 101) * 32 +
         ((blue * 100 / 255) * 32) / 101;
}

// Answers an empty string when every table and every index checks out, otherwise the first
// message. Loaders 1 and 2 read "NOD01" flat models; loader 3 reads "NOD02" jointed models.
// `layout` is written only on success.
std::string NodCheckImage(const uint8_t* image, uint32_t size, int loader, const char* file, NodLayout* layout) {
  if (loader < 1 || loader > 3) return Say("NodCheckImage(): no loader %d for file '%s'", loader, file);
  const bool jointed = loader == 3;
  const char* sfx = Suffix(loader);
  if (image == nullptr || size < 5 || std::memcmp(image, jointed ? "NOD02" : "NOD01", 5) != 0)
    return Say("NOD_InitializeHeaders%s() - Invalid header in file '%s'", sfx, file);
  const uint32_t headerSize = jointed ? NOD2_HEADER_SIZE : NOD1_HEADER_SIZE;
  // `size` is below `headerSize` here, so the difference cannot wrap.
  if (size < headerSize)
    return Say("NOD_LoadWorld() - exceded allocated memory by %u bytes in file '%s'", headerSize - size, file);

  NodLayout l{};
  l.version = jointed ? 2 : 1;
  if (jointed) {
    l.pointCount = LoadI32(image + 13);
    l.pointSize = LoadI32(image + 17);
    l.surfaceCount = LoadI32(image + 21);
    l.surfaceSize = LoadI32(image + 25);
    l.textureCount = LoadI32(image + 29);
    l.textureSize = LoadI32(image + 33);
    l.jointCount = LoadI32(image + 37);
    l.jointSize = LoadI32(image + 41);
    l.sortCount = LoadI32(image + 45);
    l.sortSize = LoadI32(image + 49);
    l.startCount = LoadI32(image + 53);
    l.startSize = LoadI32(image + 57);
    l.endCount = LoadI32(image + 61);
    l.endSize = LoadI32(image + 65);
    l.highestJoint = LoadI32(image + 69);
    l.partCount = LoadI32(image + 73);
  } else {
    l.pointCount = LoadI32(image + 5);
    l.pointSize = LoadI32(image + 9);
    l.extraCount = LoadI32(image + 13);
    l.extraSize = LoadI32(image + 17);
    l.surfaceCount = LoadI32(image + 21);
    l.surfaceSize = LoadI32(image + 25);
    l.textureCount = LoadI32(image + 29);
    l.textureSize = LoadI32(image + 33);
  }

  // The tables, in file order, before anything is read from them.
  TableCheck t{image, size, file, headerSize, {}};
  const std::string copyPoints = Say("NOD_CopyPoints%s()", sfx);
  const std::string copySurfaces = Say("NOD_CopySurfaces%s()", sfx);
  const std::string copyTextures = Say("NOD_CopyTextures%s()", sfx);
  // A jointed model holds at least one point besides its closing point.
  l.pointsAt = t.Take(l.pointCount, l.pointSize, jointed ? 2 : 1, kNoLimit,
                      jointed ? NOD_POINT2_MIN_SIZE : NOD_POINT1_MIN_SIZE, copyPoints.c_str(), "points");
  // A model needs at least one surface and one texture record; a surface that names texture -1
  // still counts.
  l.surfacesAt = t.Take(l.surfaceCount, l.surfaceSize, 1, kNoLimit, NOD_SURFACE_MIN_SIZE, copySurfaces.c_str(),
                        "surfaces");
  l.texturesAt = t.Take(l.textureCount, l.textureSize, 1, kNoLimit, NOD_TEXTURE_MIN_SIZE, copyTextures.c_str(),
                        "textures");
  if (jointed) {
    // Each of these four tables also has an upper count from its NOD_MAX_ limit.
    l.jointsAt = t.Take(l.jointCount, l.jointSize, 1, NOD_MAX_JOINT_POINTS, NOD_WORD_MIN_SIZE,
                        "NOD_CopyJointPoints()", "joint points");
    l.sortsAt = t.Take(l.sortCount, l.sortSize, 1, NOD_MAX_SORT_POINTS, NOD_WORD_MIN_SIZE, "NOD_CopySortPoints()",
                       "points");
    l.startsAt = t.Take(l.startCount, l.startSize, 1, NOD_MAX_START_POINTS, NOD_WORD_MIN_SIZE,
                        "NOD_CopyStartPoints()", "points");
    l.endsAt = t.Take(l.endCount, l.endSize, 1, NOD_MAX_END_POINTS, NOD_WORD_MIN_SIZE, "NOD_CopyEndPoints()",
                      "points");
  }
  if (!t.error.empty()) return t.error;
  // The extra table gets no Take. Only its counts are checked, and header, points and extra
  // records must fit in the file together.
  if (!jointed) {
    if (l.extraCount < 0 || l.extraSize < 0)
      return Say("NOD_InitializeHeaders%s(): extra table of %d records of %d bytes in file '%s'", sfx, l.extraCount,
                 l.extraSize, file);
    const int64_t need = NOD1_HEADER_SIZE + static_cast<int64_t>(l.pointCount) * l.pointSize +
                         static_cast<int64_t>(l.extraCount) * l.extraSize;
    if (need > size)
      return Say("NOD_LoadWorld() - exceded allocated memory by %lld bytes in file '%s'",
                 static_cast<long long>(need - size), file);
  }

  // Points: finite; a jointed model's joints, closing point and origins.
  const int32_t points = jointed ? l.pointCount - 1 : l.pointCount;
  if (jointed && (l.highestJoint < 0 || l.highestJoint > NOD_MAX_HIGHEST_JOINT))
    return Say("NOD_InitializeHeaders3(): highest joint %d outside 0-%d in file '%s'", l.highestJoint,
               NOD_MAX_HIGHEST_JOINT, file);
  // Stays at `points` until a point after 0 has an origin different from point 0's. From that
  // point on, each origin must be an earlier point. For example, origins 0, 0, 0, 2 start the
  // group at 3, and 2 < 3 passes; a point 4 hanging on 4 fails.
  int32_t secondGroup = points;
  for (int32_t i = 0; i < l.pointCount; ++i) {
    const PointRecord p = ReadPoint(image, l, i);
    if (!Finite(p.xyz)) return Say("%s: point %d is not a number in file '%s'", copyPoints.c_str(), i, file);
    if (!jointed) continue;
    const int16_t joint = p.joint, origin = p.origin;
    // The closing point must carry NOD_CLOSING_JOINT; its origin is not checked.
    if (i == points) {
      if (joint != NOD_CLOSING_JOINT) return Say("ERROR in ORG PTS (pt. 2) %i, in file '%s'", joint, file);
      continue;
    }
    if (joint < 0 || joint > l.highestJoint) return Say("ERROR in ORG PTS %i, file '%s'", joint, file);
    if (origin < 0 || origin >= points)
      return Say("%s: point %d hangs on point %d of %d in file '%s'", copyPoints.c_str(), i, origin, points, file);
    if (i > 0 && secondGroup == points && origin != ReadPoint(image, l, 0).origin) secondGroup = i;
    if (i >= secondGroup && origin >= i)
      return Say("%s: point %d hangs on point %d, not one before it, in file '%s'", copyPoints.c_str(), i, origin,
                 file);
  }

  // Surfaces: corners, texture, coordinates and sizes.
  for (int32_t i = 0; i < l.surfaceCount; ++i) {
    const SurfaceRecord s = ReadSurface(image, l, i);
    for (int c = 0; c < 4; ++c) {
      const int16_t index = s.point[c];
      // A corner is a point index below `points`, or -1 in the fourth corner only, which makes the
      // surface a triangle. Coordinates are checked only for real corners.
      if ((index == -1 && c == 3) || (index >= 0 && index < points)) {
        if (index >= 0 && (!std::isfinite(s.u[c]) || !std::isfinite(s.v[c])))
          return Say("%s: surface %d corner %d has a coordinate that is not a number in file '%s'",
                     copySurfaces.c_str(), i, c, file);
        continue;
      }
      return Say("%s: surface %d corner %d names point %d of %d in file '%s'", copySurfaces.c_str(), i, c, index,
                 points, file);
    }
    // Texture -1 means no texture.
    if (s.texture < -1 || s.texture >= l.textureCount)
      return Say("%s: surface %d names texture %d of %d in file '%s'", copySurfaces.c_str(), i, s.texture,
                 l.textureCount, file);
    // Only flat models keep the file's normal, so only theirs must be finite.
    if (!jointed && !Finite(s.normal))
      return Say("%s: surface %d has a normal that is not a number in file '%s'", copySurfaces.c_str(), i, file);
    // A surface giving its own texture size is allowed only in a flat model, only in long enough
    // records, and only with sides of 1 to TEXTURE_MAX_SIDE.
    if ((s.flags & NOD_FLAG_SIZED) == 0) continue;
    if (jointed) return Say("using NOD_WIDTH_HEIGHT ???? in file '%s'", file);
    if (l.surfaceSize < NOD_SURFACE_SIZED_SIZE)
      return Say("%s: surface %d gives its texture size in a record of %d bytes in file '%s'", copySurfaces.c_str(),
                 i, l.surfaceSize, file);
    if (s.width < 1 || s.height < 1 || s.width > TEXTURE_MAX_SIDE || s.height > TEXTURE_MAX_SIDE)
      return Say("%s: surface %d gives a texture of %d x %d in file '%s'", copySurfaces.c_str(), i, s.width,
                 s.height, file);
  }

  // Texture names: flat colours must read.
  for (int32_t i = 0; i < l.textureCount; ++i) {
    char name[17];
    CopyName(name, image + l.texturesAt + static_cast<int64_t>(i) * l.textureSize);
    int r = 0, g = 0, b = 0;
    // Every name starting with 'R' is read as a flat colour, so a bad one fails here rather than
    // in NOD_LoadTextures.
    if (name[0] == 'R' && !ReadFlatColour(name, &r, &g, &b))
      return Say("ERROR:NOD_LoadTextures RGB has bad read `%s' in file '%s'", name, file);
  }

  if (jointed) {
    // Each part takes two sort points, one start and one end record.
    if (l.partCount < 0 || l.partCount > NOD_MAX_PARTS || 2 * l.partCount > l.sortCount ||
        l.partCount > l.startCount || l.partCount > l.endCount)
      return Say("NOD_LoadWorld3(): %d parts, more than the tables hold (%d sort, %d start, %d end points) in file '%s'",
                 l.partCount, l.sortCount, l.startCount, l.endCount, file);
    for (int32_t i = 0; i < l.sortCount; ++i) {
      const int32_t point = LoadI32(image + l.sortsAt + static_cast<int64_t>(i) * l.sortSize);
      if (point < 0 || point >= points)
        return Say("NOD_CopySortPoints(): sort point %d names point %d of %d in file '%s'", i, point, points, file);
    }
    const auto word = [&](uint32_t at, int32_t i, int32_t recordSize) {
      return LoadI32(image + at + static_cast<int64_t>(i) * recordSize);
    };
    // A start or end may equal `surfaceCount`: with 10 surfaces, 10 is allowed as the bound one
    // past the last.
    for (int32_t i = 0; i < l.startCount; ++i) {
      const int32_t first = word(l.startsAt, i, l.startSize);
      if (first < 0 || first > l.surfaceCount)
        return Say("NOD_CopyStartPoints(): start point %d names surface %d of %d in file '%s'", i, first,
                   l.surfaceCount, file);
    }
    for (int32_t i = 0; i < l.endCount; ++i) {
      const int32_t end = word(l.endsAt, i, l.endSize);
      if (end < 0 || end > l.surfaceCount)
        return Say("NOD_CopyEndPoints(): end point %d names surface %d of %d in file '%s'", i, end, l.surfaceCount,
                   file);
    }
    // Each part's start must not come after its end.
    for (int32_t k = 0; k < l.partCount; ++k)
      if (word(l.startsAt, k, l.startSize) > word(l.endsAt, k, l.endSize))
        return Say("NOD_LoadWorld3(): part %d ends before it starts in file '%s'", k, file);
  }
  if (layout != nullptr) *layout = l;
  return {};
}

// An empty name leaves the texture as the caller set it. A name starting with 'R' is a flat
// colour, and one that does not parse is fatal. A name starting with '_' followed by 'L' or 'R'
// (either case) is dropped when the matching skip flag is set. Otherwise the low four flag bits
// choose how the texture is found.
void NOD_LoadTextures(NodTexture* texture, const char* directory, int textureFlags) {
  const char* name = texture->name;
  if (name[0] == 0) return;
  if (name[0] == 'R') {
    int r = 0, g = 0, b = 0;
    if (!ReadFlatColour(name, &r, &g, &b)) FatalError("ERROR:NOD_LoadTextures RGB has bad read `%s'\n", name);
    texture->kind = NOD_TEXTURE_FLAT;
    texture->colour = NodFlatColour(r, g, b);
    return;
  }
  if (name[0] == '_') {
    const int second = std::toupper(static_cast<unsigned char>(name[1]));
    if (((textureFlags & NOD_TEXTURES_SKIP_LEFT) && second == 'L') ||
        ((textureFlags & NOD_TEXTURES_SKIP_RIGHT) && second == 'R')) {
      texture->kind = NOD_TEXTURE_NONE;
      return;
    }
  }
  switch (textureFlags & 15) {
    case NOD_TEXTURES_PLAIN: {
      char path[PAK_MAX_NAME + 1];
      // Names starting with "main" come from the directory's ENG folder.
      if (std::strncmp(name, "main", 4) == 0)
        std::snprintf(path, sizeof path, "%s\\ENG\\%s", directory, name);
      else
        std::snprintf(path, sizeof path, "%s\\%s", directory, name);
      texture->number = NORMTEXT_LoadTexture(path);
      texture->kind = NOD_TEXTURE_SOFTWARE;
      break;
    }
    case NOD_TEXTURES_PER_PLAYER:
      texture->number = static_cast<int16_t>(KITPLR_GetTextureIndexFromName(name));
      texture->kind = NOD_TEXTURE_PER_PLAYER;
      break;
    default:
      break;  // left unresolved: drawn as no texture
  }
}

// Answers 1 with the texture's size for a software or per-player texture, and 0 for a flat colour
// or no texture. Any other kind aborts.
int ModifyUVs(const NodTexture& texture, int32_t* width, int32_t* height) {
  switch (texture.kind) {
    case NOD_TEXTURE_SOFTWARE:
      KIT_GetTextureSizeFromIndex(texture.number, width, height);
      return 1;
    case NOD_TEXTURE_PER_PLAYER:
      KITPLR_GetTextureSizeFromIndex(texture.number, width, height);
      return 1;
    case NOD_TEXTURE_FLAT:
    case NOD_TEXTURE_NONE:
      return 0;
    default:
      AbortError("zv256\\nodfile", __LINE__, "ModifyUVs(): unknown texture type");
  }
}

// The image is checked first, and any failure is fatal, so every read below stays inside it. Spare
// capacity applies only to flat models. Tables already present, which `points` being non-null
// shows, are freed before the model is cleared.
void NodBuildModel(NodModel* model, const uint8_t* image, uint32_t size, int loader, const char* file,
                   const char* textureDir, int textureFlags, int32_t sparePoints, int32_t spareSurfaces) {
  NodLayout l{};
  const std::string error = NodCheckImage(image, size, loader, file, &l);
  if (!error.empty()) FatalError("%s\n", error.c_str());
  const bool jointed = l.version == 2;
  if (jointed || sparePoints < 0) sparePoints = 0;
  if (jointed || spareSurfaces < 0) spareSurfaces = 0;
  if (model->points != nullptr) FreeNodTables(model);
  // Clears every count, pointer and fixed table, so fields a flat model never sets stay 0.
  std::memset(model, 0, sizeof *model);

  // Tables: a jointed model keeps its closing point in `points`.
  model->pointCount = jointed ? l.pointCount - 1 : l.pointCount;
  // For a jointed model, capacity counts the closing point as well: 11 records give `pointCount`
  // 10 and room for 11.
  model->pointCapacity = l.pointCount + sparePoints;
  model->surfaceCount = l.surfaceCount;
  model->surfaceCapacity = l.surfaceCount + spareSurfaces;
  model->textureCount = l.textureCount;
  const auto bytes = [](int32_t count, size_t each) { return static_cast<uint32_t>(count * each); };
  AllocateMemory(&model->points, bytes(model->pointCapacity, sizeof(NodPoint)), ManualNoMove);
  AllocateMemory(&model->transformed, bytes(model->pointCapacity, sizeof(CameraPoint)), ManualNoMove);
  AllocateMemory(&model->surfaces, bytes(model->surfaceCapacity, sizeof(NodSurface)), ManualNoMove);
  AllocateMemory(&model->textures, bytes(model->textureCount, sizeof(NodTexture)), ManualNoMove);
  std::memset(model->points, 0, bytes(model->pointCapacity, sizeof(NodPoint)));
  std::memset(model->transformed, 0, bytes(model->pointCapacity, sizeof(CameraPoint)));
  std::memset(model->surfaces, 0, bytes(model->surfaceCapacity, sizeof(NodSurface)));

  for (int32_t i = 0; i < l.pointCount; ++i) {
    const PointRecord p = ReadPoint(image, l, i);
    NodPoint& q = model->points[i];
    q.x = p.xyz[0];
    q.y = p.xyz[1];
    q.z = p.xyz[2];
    if (jointed) {
      q.joint = p.joint;
      q.origin = p.origin;
    }
  }

  for (int32_t i = 0; i < l.surfaceCount; ++i) {
    const SurfaceRecord s = ReadSurface(image, l, i);
    NodSurface& q = model->surfaces[i];
    // Index 4 of each corner array is set to -1 whatever the corner count.
    q.u[4] = -1.0f;
    q.v[4] = -1.0f;
    q.point[4] = -1;
    for (int c = 0; c < 4; ++c) {
      q.point[c] = s.point[c];
      // A triangle's missing fourth corner keeps the zero u, v and null corner pointer from the
      // clear.
      if (q.point[c] == -1) continue;
      q.u[c] = s.u[c];
      q.v[c] = s.v[c];
      // Each corner points at the camera-space slot with the same index as its model point.
      q.corner[c] = &model->transformed[q.point[c]];
    }
    q.doubleSided = (s.flags & NOD_FLAG_DOUBLE_SIDED) ? 0xFF : 0;
    q.transparent = (s.flags & NOD_FLAG_TRANSPARENT) ? 0xFF : 0;
    if (!jointed)
      for (int k = 0; k < 3; ++k) q.fileNormal[k] = s.normal[k];
    q.texture = s.texture;
  }

  for (int32_t i = 0; i < l.textureCount; ++i) {
    NodTexture& q = model->textures[i];
    CopyName(q.name, image + l.texturesAt + static_cast<int64_t>(i) * l.textureSize);
    q.number = -1;
    q.colour = 0;
    q.kind = NOD_TEXTURE_NONE;
  }

  if (jointed) {
    const auto words = [&](int32_t* out, uint32_t at, int32_t count, int32_t recordSize) {
      for (int32_t i = 0; i < count; ++i) out[i] = LoadI32(image + at + static_cast<int64_t>(i) * recordSize);
    };
    // The counts were bounded by the NOD_MAX_ limits in NodCheckImage.
    words(model->jointPoints, l.jointsAt, l.jointCount, l.jointSize);
    words(model->sortPoints, l.sortsAt, l.sortCount, l.sortSize);
    words(model->startPoints, l.startsAt, l.startCount, l.startSize);
    words(model->endPoints, l.endsAt, l.endCount, l.endSize);
    model->jointPointCount = l.jointCount;
    model->sortPointCount = l.sortCount;
    model->startPointCount = l.startCount;
    model->endPointCount = l.endCount;
    model->highestJoint = l.highestJoint;
    model->partCount = l.partCount;
    // The same rule as the check: the first point after 0 whose origin differs from point 0's, or
    // `pointCount` if there is none.
    model->secondGroupStart = model->pointCount;
    for (int32_t i = 1; i < model->pointCount; ++i)
      if (model->points[i].origin != model->points[0].origin) {
        model->secondGroupStart = i;
        break;
      }
    // One pointer per point to its origin's camera-space slot. Origins were checked to be below
    // `pointCount`.
    AllocateMemory(&model->originPoints, bytes(model->pointCount, sizeof(CameraPoint*)), ManualNoMove);
    for (int32_t i = 0; i < model->pointCount; ++i)
      model->originPoints[i] = &model->transformed[model->points[i].origin];
  }

  // Textures are resolved after every table is copied; the loop below needs their sizes.
  for (int32_t i = 0; i < l.textureCount; ++i) NOD_LoadTextures(&model->textures[i], textureDir, textureFlags);

  // Texture coordinates into texels.
  for (int32_t i = 0; i < l.surfaceCount; ++i) {
    const SurfaceRecord s = ReadSurface(image, l, i);
    NodSurface& q = model->surfaces[i];
    int32_t w = 0, h = 0;
    bool scale = false;
    if (q.texture >= 0) {
      const NodTexture& t = model->textures[q.texture];
      if (ModifyUVs(t, &w, &h) == 0) continue;
      // A per-player part's size stays 0 x 0 until KIT_LoadTextures records it, so building a
      // model that uses such a part before then is fatal here.
      if (w < 1 || h < 1)
        FatalError("NOD_ModifyUVs%s(): texture '%s' has no size yet (%d x %d) in file '%s'\n", Suffix(loader), t.name,
                   w, h, file);
      scale = true;
    }
    if (s.flags & NOD_FLAG_SIZED) {
      w = s.width;
      h = s.height;
      scale = true;
    }
    for (int c = 0; c < 4; ++c) {
      if (q.point[c] == -1) continue;
      q.u[c] = std::clamp(q.u[c], 0.0f, 1.0f);
      q.v[c] = std::clamp(q.v[c], 0.0f, 1.0f);
      if (!scale) continue;
      q.u[c] *= static_cast<float>(w) - 0.5f;
      q.v[c] *= static_cast<float>(h) - 0.5f;
    }
  }
}

namespace {

// The file is read into a ManualFree block and freed after the build; the model keeps only its own
// tables.
void LoadInto(NodModel* model, const char* path, int loader, const char* textureDir, int textureFlags,
              int32_t sparePoints, int32_t spareSurfaces) {
  uint8_t* image = nullptr;
  const uint32_t size = PakLoadFile(path, &image, ManualFree);
  NodBuildModel(model, image, size, loader, path, textureDir, textureFlags, sparePoints, spareSurfaces);
  FreeMemory(&image);
}

// Zeroed so that NodBuildModel sees no tables to free.
NodModel* NewModel(NodModel** owner) {
  AllocateMemory(owner, sizeof(NodModel), ManualNoMove);
  std::memset(*owner, 0, sizeof(NodModel));
  return *owner;
}

}  // namespace

// Reads "directory\name.nod" with loader 1, the only one that takes spare points and surfaces.
void NOD_LoadWorld(NodModel** owner, const char* name, const char* directory, const char* textureDir,
                   int32_t sparePoints, int32_t spareSurfaces, int textureFlags) {
  char path[PAK_MAX_NAME + 1];
  std::snprintf(path, sizeof path, "%s\\%s.nod", directory, name);
  LoadInto(NewModel(owner), path, 1, textureDir, textureFlags, sparePoints, spareSurfaces);
}

// A filled slot is left alone. The model comes from "zvdata\software\<set>\model\<name>.nod" and
// its textures from "<set>\textures".
void NOD_LoadWorld2(NodModel** table, const char* name, const char* set, int slot, int textureFlags) {
  if (table[slot] != nullptr) return;
  char path[PAK_MAX_NAME + 1], textureDir[PAK_MAX_NAME + 1];
  std::snprintf(path, sizeof path, "zvdata\\software\\%s\\model\\%s.nod", set, name);
  std::snprintf(textureDir, sizeof textureDir, "%s\\textures", set);
  LoadInto(NewModel(&table[slot]), path, 2, textureDir, textureFlags, 0, 0);
}

// `name` carries its own extension, the model belongs to the caller, and textures come from the
// model's own directory.
void NOD_LoadWorld3(NodModel* model, const char* name, const char* directory, int textureFlags) {
  char path[PAK_MAX_NAME + 1];
  std::snprintf(path, sizeof path, "%s\\%s", directory, name);
  LoadInto(model, path, 3, directory, textureFlags, 0, 0);
}

// Each table present is freed, then every count and pointer goes back to 0.
void FreeNodTables(NodModel* model) {
  if (model->points != nullptr) FreeMemory(&model->points);
  if (model->transformed != nullptr) FreeMemory(&model->transformed);
  if (model->surfaces != nullptr) FreeMemory(&model->surfaces);
  if (model->textures != nullptr) FreeMemory(&model->textures);
  if (model->originPoints != nullptr) FreeMemory(&model->originPoints);
  std::memset(model, 0, sizeof *model);
}

void FreeNodModel(NodModel** owner) {
  // A null model is nothing to free.
  if (*owner == nullptr) return;
  FreeNodTables(*owner);
  FreeMemory(owner);
}
