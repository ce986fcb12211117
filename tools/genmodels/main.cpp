// genmodels --seed N --out DIR: writes every model and texture the 3D match
// loads into DIR (the CD pak's generated folder), under zvdata/d3d/:
//   stadium/models/{bigstad,stad2}.xyz, .lst    the two stadiums and their
//                                               texture lists
//   stadium/models/{newgrass,lowgrass}.xyz      the pitch with its markings
//   stadium/models/misc/goal/g*.xyz             the four parts of a goal
//   stadium/models/misc/flag/flag.xyz           a corner flag
//   stadium/textures/...                        their textures (day and night)
//   simple/model/{116ball,ballsha0,bollocks}.xyz  ball, its shadow, ground mark
//   sskin/models/{player,keeper,referee}/{500man..60man}.xyz, shadow/60shad.xyz
//   sskin/textures/...                          kits, skins, faces, shared
//                                               items and shirt numbers
// Same seed, same bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "genmodels.h"

int main(int argc, char** argv) {
  const char* out = nullptr;
  long seed = 2000;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      char* end = nullptr;
      seed = std::strtol(argv[++i], &end, 10);
      if (!end || *end) {
        std::fprintf(stderr, "genmodels: bad seed '%s'\n", argv[i]);
        return 2;
      }
    } else {
      out = nullptr;
      break;
    }
  }
  if (!out) {
    std::fprintf(stderr, "usage: genmodels --seed N --out DIR\n");
    return 2;
  }
  const std::filesystem::path dir(out);
  // Each part starts its own sequence from the seed, so one part's changes
  // leave the others' bytes alone.
  bool (*const parts[])(const std::filesystem::path&) = {genmodels::WriteSmall, genmodels::WritePeople,
                                                          genmodels::WriteKits, genmodels::WritePitches,
                                                          genmodels::WriteStadiums};
  long part = 0;
  for (auto write : parts) {
    genmodels::Seed(seed * 16 + part++);
    if (!write(dir)) return 1;
  }
  return 0;
}
