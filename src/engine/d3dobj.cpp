// 3D models from XYZ0 data.
#include "engine/d3dobj.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/bytes.h"
#include "engine/gfx0.h"
#include "engine/debug.h"
#include "engine/dxd3d.h"
#include "engine/dxd3dtex.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"

// Module name that ABORT passes, with the line number, to AbortError.
#define ABORT_FILE "d3dobj"

namespace {

// ---------------------------------------------------------------------------
// The callback protocol
// ---------------------------------------------------------------------------

void Ask(const D3DObj* object, const D3DObjRequest& request, D3DObjAnswer* answer) {
  // Every request goes first to the object's callback, or to D3DObjBasicCallback when none is set.
  // It then always goes to D3DObjDefaultCallback with the handled flag, so the default fills in,
  // or aborts on, whatever the first callback left undone.
  D3DObjCallback callback = object->callback ? object->callback : D3DObjBasicCallback;
  int handled = callback(&request, answer);
  D3DObjDefaultCallback(handled, &request, answer);
}

// A texture record begins with its name. TextureSecondName reads the second name XYZ0_NAME_SIZE
// bytes further on.
const char* TextureName(const uint8_t* d, const XYZ0Header& h, uint32_t t) {
  return reinterpret_cast<const char*>(h.textures.Record(d, t));
}
const char* TextureSecondName(const uint8_t* d, const XYZ0Header& h, uint32_t t) {
  return reinterpret_cast<const char*>(h.textures.Record(d, t) + XYZ0_NAME_SIZE);
}

// The answer starts at compare 0. When the callback leaves the request unhandled, the default's
// strcmp of the two first names decides, giving -1, 0 or 1. Otherwise the callback's value stands.
int32_t CompareTextures(const D3DObj* object, const uint8_t* d, const XYZ0Header& h, uint32_t a, uint32_t b) {
  D3DObjRequest request{};
  request.reason = D3DOBJ_TEXTURECOMPARE;
  request.userData = object->userData;
  request.textureA = TextureName(d, h, a);
  request.textureASecond = TextureSecondName(d, h, a);
  request.textureB = TextureName(d, h, b);
  request.textureBSecond = TextureSecondName(d, h, b);
  D3DObjAnswer answer{0, 0, 0};
  Ask(object, request, &answer);
  return answer.compare;
}

// A group while it is built: its vertex bytes, points and indices.
struct GroupBuild {
  // Vertex bytes stored back to back, vertexSize bytes each (32 textured, the untextured size
  // otherwise).
  std::vector<uint8_t> vertices;
  // Source point index of each stored vertex; filled only with D3DOBJ_KEEP_POINTS.
  std::vector<uint16_t> points;
  // Filled only with D3DOBJ_INDEXED; one entry per emitted vertex, pointing into the stored ones.
  std::vector<uint16_t> indices;
  // Keyed by the raw vertex bytes, so only bit-identical vertices are merged.
  std::unordered_map<std::string, uint32_t> firstVertex;  // bytes -> first vertex with them
  uint32_t vertexCount = 0;
};

// Without D3DOBJ_INDEXED every vertex is appended and later drawn as a plain list. With it, a
// vertex whose bytes were seen before is not stored again; only its index is added. For example,
// two triangles sharing point 5 with equal normal and uv store that vertex once and index it
// twice.
void AddVertex(GroupBuild& g, const uint8_t* bytes, uint32_t vertexSize, uint16_t point, uint32_t flags) {
  bool indexed = flags & D3DOBJ_INDEXED;
  bool keep = flags & D3DOBJ_KEEP_POINTS;
  if (indexed) {
    std::string key(reinterpret_cast<const char*>(bytes), vertexSize);
    auto found = g.firstVertex.find(key);
    // With D3DOBJ_KEEP_POINTS, a match is reused only when the first copy came from the same
    // source point; otherwise a second copy is stored.
    if (found != g.firstVertex.end() && (!keep || g.points[found->second] == point)) {
      g.indices.push_back(static_cast<uint16_t>(found->second));
      return;
    }
    // Checked before the vertex is added, so indices up to 65535 still fit the 16-bit list; adding
    // vertex 65537 aborts.
    if (g.vertexCount > 0xFFFF) ABORT("D3DObj_CreateObjectFromXYZData(): indexed group has more than 65535 vertices");
    // Only the first copy of some bytes enters the map, so later duplicates are always compared
    // against that first copy.
    if (found == g.firstVertex.end()) g.firstVertex.emplace(std::move(key), g.vertexCount);
    g.indices.push_back(static_cast<uint16_t>(g.vertexCount));
  }
  g.vertices.insert(g.vertices.end(), bytes, bytes + vertexSize);
  if (keep) g.points.push_back(point);
  ++g.vertexCount;
}

D3DVECTOR Normalised(D3DVECTOR v) {
  D3DVectorNormalise(&v);
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------

void D3DObjDefaultCallback(int handled, const D3DObjRequest* request, D3DObjAnswer* answer) {
  // Runs after the user callback. handled says whether that callback dealt with the request.
  switch (request->reason) {
    case D3DOBJ_TEXTURECOMPARE:
      if (!handled) {
        // The default orders textures by first name only, clamped to -1, 0 or 1; for example
        // "grass" against "road" gives -1.
        int c = std::strcmp(request->textureA, request->textureB);
        answer->compare = c < 0 ? -1 : (c > 0 ? 1 : 0);
      }
      break;
    case D3DOBJ_TEXTURECREATE:
      // Creating and destroying textures have no default, so a callback must handle both or the
      // program aborts.
      if (!handled) ABORT("D3DObjDefaultCallback(): no default action for TEXTURECREATE");
      break;
    case D3DOBJ_TEXTUREDESTROY:
      if (!handled) ABORT("D3DObjDefaultCallback(): no default action for TEXTUREDESTROY");
      break;
    case D3DOBJ_TEXTURESET:
      // value1 is taken as a texture handle, the value D3DObjBasicCallback returns from
      // TEXTURECREATE.
      if (!handled) D3DTexSetCurrentHandle(request->value1);
      break;
    case D3DOBJ_TEXTURENONE:
      // An untextured group takes its colour from its vertices alone: a
      // texture left current by an earlier group must not show through.
      D3DTexSetCurrentHandle(-1);
      break;
    default:
      // Any reason not listed here aborts.
      ABORT("D3DObjDefaultCallback(): unknown reason");
  }
}

// userData must point at a D3DObjBasicUserData. Only TEXTURECREATE and TEXTUREDESTROY are handled;
// returning 0 for the rest leaves them to D3DObjDefaultCallback.
int D3DObjBasicCallback(const D3DObjRequest* request, D3DObjAnswer* answer) {
  const D3DObjBasicUserData* data = static_cast<const D3DObjBasicUserData*>(request->userData);
  if (!data) ABORT("D3DObjBasicCallback(): NULL userdata passed");
  switch (request->reason) {
    case D3DOBJ_TEXTURECREATE: {
      // Directory "models" and name "pitch" give "models\pitch.gfx". A null directory leaves the
      // path starting with the backslash.
      std::string path = std::string(data->directory ? data->directory : "") + "\\" + request->textureA + ".gfx";
      void* block = nullptr;
      uint32_t size = PakLoadFile(path.c_str(), &block, ManualFree);
      const Gfx0Header header = Gfx0ReadHeader(static_cast<uint8_t*>(block), size);
      const uint32_t width = header.width, height = header.height;
      const uint64_t needed = Gfx0FileSize(header, 1, 4);
      // The file must hold at least a header, a nonzero width and height, and the byte count
      // Gfx0FileSize gives for this header with arguments 1 and 4.
      if (size < static_cast<uint32_t>(GFX0_HEADER_SIZE) || width == 0 || height == 0 || size < needed) {
        char message[256];
        std::snprintf(message, sizeof message,
                      "D3DObjBasicCallback(): '%s' (%u bytes) is too short for a %ux%u RGBA image", path.c_str(),
                      size, width, height);
        // The loaded block is freed before AbortError, which does not return.
        FreeMemory(&block);
        AbortError(ABORT_FILE, __LINE__, message);
      }
      // The pixels start GFX0_HEADER_SIZE bytes into the loaded file. The new texture's handle
      // goes back in value1, which TEXTURESET and TEXTUREDESTROY later receive.
      answer->value1 = D3DTexAdvancedCreateTexture(width, height, &block, GFX0_HEADER_SIZE, D3DTEX_SOURCE_RGBA32);
      answer->value2 = 0;
      return 1;
    }
    case D3DOBJ_TEXTUREDESTROY:
      // -1 marks a group with no texture (see D3DObj_DestroyObject), so nothing is destroyed for
      // it.
      if (request->value1 != -1) D3DTexDestroyTexture(request->value1);
      return 1;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void D3DObj_CreateObjectFromXYZData(D3DObj** owner, const void* xyzData, size_t size, D3DObjCallback callback,
                                    void* userData, uint32_t flags) {
  // Null data, fewer than 4 bytes, or the wrong magic are rejected before the full check.
  const uint8_t* d = static_cast<const uint8_t*>(xyzData);
  if (!d || size < 4 || std::memcmp(d, "XYZ0", 4) != 0)
    ABORT("D3DObj_CreateObjectFromXYZData(): bad data passed in");
  D3DObj_CheckXYZData(xyzData, size);
  XYZ0Header h = XYZ0ReadHeader(d);

  // The object is zeroed, so groups stays null and counts stay 0 until set below.
  AllocateMemory(owner, sizeof(D3DObj), ManualNoMove);
  D3DObj* object = *owner;
  std::memset(object, 0, sizeof *object);
  object->callback = callback ? callback : D3DObjBasicCallback;
  object->userData = userData;

  // The point counts each texture's polygons use, and the group of each
  // (texture, point count).
  const uint32_t textureCount = h.textures.count;
  // Bit n-1 of a texture's mask is set when some polygon of that texture has n points. A texture
  // used by triangles and quads gets 0b1100.
  std::vector<uint8_t> mask(textureCount, 0);
  // Four slots per texture, one per point count 1 to 4; -1 means no group. G(t, n) returns a
  // reference to the slot, so it is also used for writing.
  std::vector<int32_t> groupOf(static_cast<size_t>(textureCount) * 4, -1);
  auto G = [&](uint32_t t, uint32_t n) -> int32_t& { return groupOf[static_cast<size_t>(t) * 4 + (n - 1)]; };
  for (uint32_t i = 0; i < h.polygons.count; ++i) {
    XYZ0Polygon p = XYZ0ReadPolygon(h.polygons.Record(d, i));
    mask[p.texture] |= static_cast<uint8_t>(1u << (p.pointCount - 1));
  }

  // Number the groups: a texture that compares equal to an earlier one
  // shares its group for that point count.
  int32_t groupCount = 0;
  // Point count is the outer loop, so all point groups are numbered first, then lines, triangles
  // and quads. With textures 0 "a", 1 "b" and 2 "a" each used only by triangles, texture 0 gets
  // group 0, texture 1 group 1, and texture 2 copies group 0, giving two groups.
  for (uint32_t n = 1; n <= 4; ++n) {
    for (uint32_t j = 0; j < textureCount; ++j) {
      if (!(mask[j] & (1u << (n - 1)))) continue;
      for (uint32_t k = 0; k < j; ++k) {
        if (CompareTextures(object, d, h, j, k) == 0) {
          G(j, n) = G(k, n);
          break;
        }
      }
      if (G(j, n) == -1) G(j, n) = groupCount++;
    }
  }

  // The texture record and point count each group stands for.
  std::vector<uint32_t> groupTexture(groupCount), groupPoints(groupCount);
  // For each group number, the first (point count, texture) slot holding it becomes its
  // representative texture and point count.
  for (int32_t g = 0; g < groupCount; ++g) {
    bool found = false;
    for (uint32_t n = 1; n <= 4 && !found; ++n)
      for (uint32_t t = 0; t < textureCount && !found; ++t)
        if (G(t, n) == g) {
          groupTexture[g] = t;
          groupPoints[g] = n;
          found = true;
        }
    if (!found) ABORT("D3DObj_CreateObjectFromXYZData(): failed to find index in table");
  }

  // Sort: groups of one texture end up next to each other, in texture order.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int32_t g = 0; g + 1 < groupCount; ++g) {
      if (CompareTextures(object, d, h, groupTexture[g], groupTexture[g + 1]) > 0) {
        std::swap(groupTexture[g], groupTexture[g + 1]);
        std::swap(groupPoints[g], groupPoints[g + 1]);
        // Each swap also swaps the two numbers throughout groupOf, so G(t, n) still finds the same
        // group at its new position.
        for (int32_t& v : groupOf) {
          if (v == g)
            v = g + 1;
          else if (v == g + 1)
            v = g;
        }
        swapped = true;
      }
    }
  }

  // The groups, their textures.
  object->groupCount = static_cast<uint32_t>(groupCount);
  // With no polygons there are no groups; groups stays null and the render and destroy loops do
  // nothing.
  if (groupCount > 0) {
    AllocateMemory(&object->groups, static_cast<uint32_t>(groupCount * sizeof(D3DObjGroup)), ManualNoMove);
    std::memset(object->groups, 0, groupCount * sizeof(D3DObjGroup));
  }
  for (int32_t g = 0; g < groupCount; ++g) {
    D3DObjGroup& group = object->groups[g];
    uint32_t n = groupPoints[g];
    // Both 3- and 4-point groups become triangle lists, because quads are split into two triangles
    // further down.
    group.flags = n == 1 ? D3DOBJ_GROUP_POINTS : n == 2 ? D3DOBJ_GROUP_LINES : D3DOBJ_GROUP_TRIANGLES;
    const char* name = TextureName(d, h, groupTexture[g]);
    // An empty name means untextured. For a textured group the callback's value1 and value2 are
    // stored and handed back on set and destroy.
    if (name[0]) {
      group.flags |= D3DOBJ_GROUP_TEXTURED;
      D3DObjRequest request{};
      request.reason = D3DOBJ_TEXTURECREATE;
      request.userData = object->userData;
      request.textureA = name;
      request.textureASecond = TextureSecondName(d, h, groupTexture[g]);
      D3DObjAnswer answer{-1, 0, 0};
      Ask(object, request, &answer);
      group.textureValue1 = answer.value1;
      group.textureValue2 = answer.value2;
    } else {
      // The same -1 that D3DObj_DestroyObject sends for untextured groups.
      group.flags |= D3DOBJ_GROUP_UNTEXTURED;
      group.textureValue1 = -1;
      group.textureValue2 = 0;
    }
  }

  // Positions, face normals, point normals.
  const uint32_t pointCount = h.points.count;
  std::vector<D3DVECTOR> position(pointCount);
  for (uint32_t i = 0; i < pointCount; ++i) {
    XYZ0Point p = XYZ0ReadPoint(h.points.Record(d, i));
    position[i] = {p.x, p.y, p.z};
  }
  // Only polygons with 3 or more points get a face normal, taken from their first three points:
  // (p1 - p2) x (p1 - p0), each normalised. Point and line polygons keep the zero vector.
  std::vector<D3DVECTOR> faceNormal(h.polygons.count, D3DVECTOR{0, 0, 0});
  for (uint32_t i = 0; i < h.polygons.count; ++i) {
    XYZ0Polygon p = XYZ0ReadPolygon(h.polygons.Record(d, i));
    if (p.pointCount < 3) continue;
    D3DVECTOR a, b, n;
    D3DVectorSubtract(&a, &position[p.point[1]], &position[p.point[2]]);
    D3DVectorSubtract(&b, &position[p.point[1]], &position[p.point[0]]);
    D3DVectorNormalise(&a);
    D3DVectorNormalise(&b);
    D3DVectorCross(&n, &a, &b);
    faceNormal[i] = Normalised(n);
  }
  std::vector<D3DVECTOR> pointNormal;
  // Smooth shading: each point's normal is the normalised sum of the face normals of every polygon
  // using it. Point and line polygons add zero.
  if (!(flags & D3DOBJ_FLAT)) {
    pointNormal.assign(pointCount, D3DVECTOR{0, 0, 0});
    for (uint32_t i = 0; i < h.polygons.count; ++i) {
      XYZ0Polygon p = XYZ0ReadPolygon(h.polygons.Record(d, i));
      for (uint32_t k = 0; k < p.pointCount; ++k)
        D3DVectorAdd(&pointNormal[p.point[k]], &pointNormal[p.point[k]], &faceNormal[i]);
    }
    for (D3DVECTOR& v : pointNormal) D3DVectorNormalise(&v);
  }

  // The vertices.
  std::vector<GroupBuild> build(groupCount);
  // A quad 0,1,2,3 is emitted as the triangles 0,1,2 and 2,3,0, which is 6 vertices. Other
  // polygons emit their points in order.
  static const uint32_t kQuad[6] = {0, 1, 2, 2, 3, 0};
  static const uint32_t kPlain[3] = {0, 1, 2};
  for (uint32_t i = 0; i < h.polygons.count; ++i) {
    XYZ0Polygon p = XYZ0ReadPolygon(h.polygons.Record(d, i));
    int32_t g = G(p.texture, p.pointCount);
    // A polygon whose texture and point count found no group is fatal.
    if (g < 0)
      FatalError("Error: D3DObj_CreateObjectFromXYZData(): no texture object for texture %d (poly %d, %d points)\n",
                 static_cast<int>(p.texture), static_cast<int>(i), static_cast<int>(p.pointCount));
    const D3DObjGroup& group = object->groups[g];
    const uint8_t* texRecord = h.textures.Record(d, p.texture);
    // Bytes 67, 64, 65 and 66 of the texture record are packed from the highest byte down into the
    // untextured vertex colour.
    uint32_t colour = static_cast<uint32_t>(texRecord[67]) << 24 | static_cast<uint32_t>(texRecord[64]) << 16 |
                      static_cast<uint32_t>(texRecord[65]) << 8 | texRecord[66];
    const uint32_t* order = p.pointCount == 4 ? kQuad : kPlain;
    uint32_t emitted = p.pointCount == 4 ? 6 : p.pointCount;
    for (uint32_t e = 0; e < emitted; ++e) {
      uint32_t k = order[e];
      uint32_t point = p.point[k];
      // D3DOBJ_FLAT gives every vertex of a polygon that polygon's face normal; otherwise each
      // vertex takes its point's shared normal.
      const D3DVECTOR& normal = (flags & D3DOBJ_FLAT) ? faceNormal[i] : pointNormal[point];
      float f[8] = {position[point].x, position[point].y, position[point].z, normal.x, normal.y, normal.z,
                    p.u[k], p.v[k]};
      uint8_t bytes[D3DOBJ_TEXTURED_VERTEX_SIZE];
      uint32_t vertexSize;
      // A textured vertex keeps all eight floats (position, normal, uv). An untextured one keeps
      // the six position and normal floats, then the packed colour, matching the DIFFUSE format
      // D3DObj_Render uses for it.
      if (group.flags & D3DOBJ_GROUP_TEXTURED) {
        std::memcpy(bytes, f, 32);
        vertexSize = D3DOBJ_TEXTURED_VERTEX_SIZE;
      } else {
        std::memcpy(bytes, f, 24);
        std::memcpy(bytes + 24, &colour, 4);
        vertexSize = D3DOBJ_UNTEXTURED_VERTEX_SIZE;
      }
      AddVertex(build[g], bytes, vertexSize, static_cast<uint16_t>(point), flags);
    }
  }

  // Into managed blocks, in the final layout.
  for (int32_t g = 0; g < groupCount; ++g) {
    D3DObjGroup& group = object->groups[g];
    GroupBuild& b = build[g];
    group.vertexCount = b.vertexCount;
    AllocateMemory(&group.vertices, static_cast<uint32_t>(b.vertices.size()), ManualFree);
    if (!b.vertices.empty()) std::memcpy(group.vertices, b.vertices.data(), b.vertices.size());
    if (flags & D3DOBJ_KEEP_POINTS) {
      AllocateMemory(&group.points, static_cast<uint32_t>(b.points.size() * sizeof(uint16_t)), ManualFree);
      if (!b.points.empty()) std::memcpy(group.points, b.points.data(), b.points.size() * sizeof(uint16_t));
    }
    // Indices exist only with D3DOBJ_INDEXED, and D3DObj_Render draws indexed exactly when
    // group.indices is non-null.
    if (flags & D3DOBJ_INDEXED) {
      group.indexCount = static_cast<uint32_t>(b.indices.size());
      AllocateMemory(&group.indices, static_cast<uint32_t>(b.indices.size() * sizeof(uint16_t)), ManualFree);
      if (!b.indices.empty()) std::memcpy(group.indices, b.indices.data(), b.indices.size() * sizeof(uint16_t));
    }
  }
}

// ---------------------------------------------------------------------------
// Drawing and destroying
// ---------------------------------------------------------------------------

void D3DObj_Render(const D3DObj* object) {
  // Groups are drawn in their sorted order, each setting its texture state before its draw call.
  for (uint32_t g = 0; g < object->groupCount; ++g) {
    const D3DObjGroup& group = object->groups[g];
    uint32_t format;
    if (group.flags & D3DOBJ_GROUP_TEXTURED) {
      D3DObjRequest request{};
      request.reason = D3DOBJ_TEXTURESET;
      request.userData = object->userData;
      request.value1 = group.textureValue1;
      request.value2 = group.textureValue2;
      D3DObjAnswer answer{0, 0, 0};
      Ask(object, request, &answer);
      format = PLAT_FVF_XYZ | PLAT_FVF_NORMAL | PLAT_FVF_TEX1;
    } else if (group.flags & D3DOBJ_GROUP_UNTEXTURED) {
      // The current texture is cleared here and again by the default callback after the user's
      // TEXTURENONE, whatever that callback does.
      D3DTexSetCurrentHandle(-1);
      D3DObjRequest request{};
      request.reason = D3DOBJ_TEXTURENONE;
      request.userData = object->userData;
      D3DObjAnswer answer{0, 0, 0};
      Ask(object, request, &answer);
      format = PLAT_FVF_XYZ | PLAT_FVF_NORMAL | PLAT_FVF_DIFFUSE;
    } else {
      ABORT("D3DObj_Render(): flags not set correctly for points");
    }
    uint32_t primitive;
    // Triangles are tested first, then lines, then points. Each group has exactly one of these
    // from creation.
    if (group.flags & D3DOBJ_GROUP_TRIANGLES)
      primitive = PLAT_PT_TRIANGLELIST;
    else if (group.flags & D3DOBJ_GROUP_LINES)
      primitive = PLAT_PT_LINELIST;
    else if (group.flags & D3DOBJ_GROUP_POINTS)
      primitive = PLAT_PT_POINTLIST;
    else
      ABORT("D3DObj_Render(): flags not set for poly type (tri, line, point)");
    if (group.indices)
      D3DDrawIndexedPrimitive(primitive, format, group.vertices, group.vertexCount, group.indices, group.indexCount);
    else
      D3DDrawPrimitive(primitive, format, group.vertices, group.vertexCount);
  }
}

// Each group's TEXTUREDESTROY is sent before its blocks are freed, and before the groups array
// itself goes, because the request reads the group's values. Untextured groups send value1 -1.
void D3DObj_DestroyObject(D3DObj** owner) {
  D3DObj* object = *owner;
  for (uint32_t g = 0; g < object->groupCount; ++g) {
    D3DObjGroup& group = object->groups[g];
    D3DObjRequest request{};
    request.reason = D3DOBJ_TEXTUREDESTROY;
    request.userData = object->userData;
    request.value1 = (group.flags & D3DOBJ_GROUP_TEXTURED) ? group.textureValue1 : -1;
    request.value2 = group.textureValue2;
    D3DObjAnswer answer{0, 0, 0};
    Ask(object, request, &answer);
    if (group.vertices) FreeMemory(&group.vertices);
    if (group.indices) FreeMemory(&group.indices);
    if (group.points) FreeMemory(&group.points);
  }
  if (object->groups) FreeMemory(&object->groups);
  FreeMemory(owner);
}

