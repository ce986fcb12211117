# The game's data set: the hard-disk pak pakfiles\hdcommon in the game's
# working folder and the CD pak pakfiles\cdcommon in the folder that stands in
# for the CD, built by pakbuild as part of every build.
#
# Each pak is packed from a staging folder that is made afresh from two parts:
#   data/hd (data/cd)                      source files kept in the repository
#   ${GAFFERON_DATASET_DIR}/hd (cd)        files written by generator tools
# A generated file of the same name replaces the source file.
#
# Adding a generator is one custom command that writes into the generated
# folder, and its output appended to the list of that pak:
#
#   add_custom_command(
#     OUTPUT ${GAFFERON_DATASET_HD_DIR}/stats/names.dat
#     COMMAND namesgen ${CMAKE_SOURCE_DIR}/data/src/names.txt ${GAFFERON_DATASET_HD_DIR}/stats/names.dat
#     DEPENDS namesgen ${CMAKE_SOURCE_DIR}/data/src/names.txt)
#   list(APPEND GAFFERON_DATASET_HD_GENERATED ${GAFFERON_DATASET_HD_DIR}/stats/names.dat)
#
# (generator tools are tools/*.cpp, so each is already a target of its own
# name). Put generators between the two markers below.

# The one seed of the generated data set. Tests that need it read it from the
# environment (GAFFERON_DATASET_SEED, set by tests/CMakeLists.txt); the golden
# digests in tests/golden/ hold for the default.
set(GAFFERON_DATASET_SEED 2000 CACHE STRING "Seed of the generated world database in the game's data set")
if(NOT GAFFERON_DATASET_SEED MATCHES "^[0-9]+$")
  message(FATAL_ERROR "GAFFERON_DATASET_SEED must be a number, not '${GAFFERON_DATASET_SEED}'")
endif()

set(GAFFERON_DATASET_DIR ${CMAKE_BINARY_DIR}/dataset)
set(GAFFERON_DATASET_HD_DIR ${GAFFERON_DATASET_DIR}/hd)
set(GAFFERON_DATASET_CD_DIR ${GAFFERON_DATASET_DIR}/cd)
set(GAFFERON_DATASET_HD_GENERATED)
set(GAFFERON_DATASET_CD_GENERATED)
file(MAKE_DIRECTORY ${GAFFERON_DATASET_HD_DIR} ${GAFFERON_DATASET_CD_DIR})

# The tools that make the data set: this build's own, or those of another
# build of the same tree where GAFFERON_DATA_TOOLS_DIR names its folder. The
# sanitised build of continuous integration (.ci/run) takes the normal
# build's, made moments before: the same bytes (the golden digests say so),
# made at full speed rather than under the sanitisers' checks, which the
# sanitised build's own tools still get from their tests.
set(GAFFERON_DATA_TOOLS_DIR "" CACHE PATH "A build folder of this tree whose tools make the data set")
foreach(tool gendata menugfxgen loadbargen gensound menudatagen genmodels genmotions gensoft genicons pakbuild)
  if(GAFFERON_DATA_TOOLS_DIR)
    set(GAFFERON_DATA_TOOL_${tool} ${GAFFERON_DATA_TOOLS_DIR}/${tool})
  else()
    set(GAFFERON_DATA_TOOL_${tool} ${tool})
  endif()
endforeach()
# With another build's tools making the data set, this build's copies of the
# tools that nothing but the data set runs are left out of its default target
# (some 100 s of compiling in the sanitised build); "ninja genmodels"
# still builds one. The tools that tests run (gendata, gensoft and pakbuild
# by the golden digests and the pak tests) stay built, and tested, here.
if(GAFFERON_DATA_TOOLS_DIR)
  set_target_properties(menugfxgen loadbargen gensound menudatagen genmodels genmotions genicons
                        PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

# ---- generators --------------------------------------------------------------
# The world's source database: clubs, players and surnames, from the seed.
# The seed is written to a file of its own (rewritten only when it changes),
# so a new seed regenerates the world.
set(GAFFERON_DATASET_SEED_FILE ${GAFFERON_DATASET_DIR}/seed.txt)
file(CONFIGURE OUTPUT ${GAFFERON_DATASET_SEED_FILE} CONTENT "${GAFFERON_DATASET_SEED}\n" @ONLY)
add_custom_command(
  OUTPUT ${GAFFERON_DATASET_HD_DIR}/stats/totstat.dat ${GAFFERON_DATASET_HD_DIR}/stats/names.dat
  COMMAND ${GAFFERON_DATA_TOOL_gendata} --seed ${GAFFERON_DATASET_SEED} --out ${GAFFERON_DATASET_HD_DIR}
  DEPENDS ${GAFFERON_DATA_TOOL_gendata} ${GAFFERON_DATASET_SEED_FILE}
  COMMENT "Generating the world database"
  VERBATIM)
list(APPEND GAFFERON_DATASET_HD_GENERATED ${GAFFERON_DATASET_HD_DIR}/stats/totstat.dat
     ${GAFFERON_DATASET_HD_DIR}/stats/names.dat)
# The menu graphics: icon files, fonts and backgrounds in menugfx. Their
# names come from src/menus/system/menu_graphics_files.h, so the command stands for them
# all through a stamp kept beside the pak folders.
set(GAFFERON_MENUGFX_STAMP ${GAFFERON_DATASET_DIR}/menugfx.stamp)
add_custom_command(
  OUTPUT ${GAFFERON_MENUGFX_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GAFFERON_DATASET_HD_DIR}/menugfx
  COMMAND ${GAFFERON_DATA_TOOL_menugfxgen} --out ${GAFFERON_DATASET_HD_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${GAFFERON_MENUGFX_STAMP}
  DEPENDS ${GAFFERON_DATA_TOOL_menugfxgen}
  COMMENT "Generating the menu graphics"
  VERBATIM)
list(APPEND GAFFERON_DATASET_HD_GENERATED ${GAFFERON_MENUGFX_STAMP})
# The loading bar's images and palette, in the CD pak with the rest of the
# zvdata tree.
add_custom_command(
  OUTPUT ${GAFFERON_DATASET_CD_DIR}/zvdata/loadicon.gfx ${GAFFERON_DATASET_CD_DIR}/zvdata/loadico1.gfx
         ${GAFFERON_DATASET_CD_DIR}/zvdata/loadico1.pal
  COMMAND ${GAFFERON_DATA_TOOL_loadbargen} ${GAFFERON_DATASET_CD_DIR}
  DEPENDS ${GAFFERON_DATA_TOOL_loadbargen}
  COMMENT "Drawing the loading bar"
  VERBATIM)
list(APPEND GAFFERON_DATASET_CD_GENERATED ${GAFFERON_DATASET_CD_DIR}/zvdata/loadicon.gfx
     ${GAFFERON_DATASET_CD_DIR}/zvdata/loadico1.gfx ${GAFFERON_DATASET_CD_DIR}/zvdata/loadico1.pal)
# The sound banks' samples under sound\ (names from src/generic/gamesound.cpp),
# drawn from the seed; a stamp stands for them all.
set(GAFFERON_SOUND_STAMP ${GAFFERON_DATASET_DIR}/sound.stamp)
add_custom_command(
  OUTPUT ${GAFFERON_SOUND_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GAFFERON_DATASET_HD_DIR}/sound
  COMMAND ${GAFFERON_DATA_TOOL_gensound} --seed ${GAFFERON_DATASET_SEED} --out ${GAFFERON_DATASET_HD_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${GAFFERON_SOUND_STAMP}
  DEPENDS ${GAFFERON_DATA_TOOL_gensound} ${GAFFERON_DATASET_SEED_FILE}
  COMMENT "Synthesising the sound banks"
  VERBATIM)
list(APPEND GAFFERON_DATASET_HD_GENERATED ${GAFFERON_SOUND_STAMP})
# The menu system's data: the stock tactics and the badge ball with its
# palette.
add_custom_command(
  OUTPUT ${GAFFERON_DATASET_HD_DIR}/tactics/tactics.dat ${GAFFERON_DATASET_HD_DIR}/gfxgen/ball.gfx
         ${GAFFERON_DATASET_HD_DIR}/gfxgen/ball.pal
  COMMAND ${GAFFERON_DATA_TOOL_menudatagen} --out ${GAFFERON_DATASET_HD_DIR}
  DEPENDS ${GAFFERON_DATA_TOOL_menudatagen}
  COMMENT "Writing the tactics and the badge ball"
  VERBATIM)
list(APPEND GAFFERON_DATASET_HD_GENERATED ${GAFFERON_DATASET_HD_DIR}/tactics/tactics.dat
     ${GAFFERON_DATASET_HD_DIR}/gfxgen/ball.gfx ${GAFFERON_DATASET_HD_DIR}/gfxgen/ball.pal)
# The 3D match's models and textures in the CD pak's zvdata\d3d tree:
# stadiums with their texture lists, pitches, goals, flag, ball, people at
# every level of detail, kits, skins, faces and shirt numbers; a stamp stands
# for them all. Its folders are cleared first so that a file no longer made
# does not linger. (The clips live in the hard-disk pak only; a clip folder
# left in the CD tree by an older build goes.)
set(GAFFERON_MODELS_STAMP ${GAFFERON_DATASET_DIR}/models.stamp)
add_custom_command(
  OUTPUT ${GAFFERON_MODELS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GAFFERON_DATASET_CD_DIR}/zvdata/common/sskin/motions
          ${GAFFERON_DATASET_CD_DIR}/zvdata/d3d/stadium ${GAFFERON_DATASET_CD_DIR}/zvdata/d3d/simple
          ${GAFFERON_DATASET_CD_DIR}/zvdata/d3d/sskin
  COMMAND ${GAFFERON_DATA_TOOL_genmodels} --seed ${GAFFERON_DATASET_SEED} --out ${GAFFERON_DATASET_CD_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${GAFFERON_MODELS_STAMP}
  DEPENDS ${GAFFERON_DATA_TOOL_genmodels} ${GAFFERON_DATASET_SEED_FILE}
  COMMENT "Building the 3D models and their textures"
  VERBATIM)
list(APPEND GAFFERON_DATASET_CD_GENERATED ${GAFFERON_MODELS_STAMP})
# The 159 motion-capture clips under zvdata\common\sskin\motions (names
# from src/gamecode/motion.cpp), the same bytes every build; a stamp stands
# for them all.
set(GAFFERON_MOTIONS_STAMP ${GAFFERON_DATASET_DIR}/motions.stamp)
add_custom_command(
  OUTPUT ${GAFFERON_MOTIONS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GAFFERON_DATASET_HD_DIR}/zvdata/common/sskin/motions
  COMMAND ${GAFFERON_DATA_TOOL_genmotions} --out ${GAFFERON_DATASET_HD_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${GAFFERON_MOTIONS_STAMP}
  DEPENDS ${GAFFERON_DATA_TOOL_genmotions}
  COMMENT "Generating the motion-capture clips"
  VERBATIM)
list(APPEND GAFFERON_DATASET_HD_GENERATED ${GAFFERON_MOTIONS_STAMP})
# Every file of the 256-colour match that the data set makes (the in-game
# palettes, textures, kits, models and fonts), drawn from the seed; a stamp
# stands for them all. The tree is cleared first so that a file no longer
# made does not linger.
set(GAFFERON_SOFT_STAMP ${GAFFERON_DATASET_DIR}/soft.stamp)
add_custom_command(
  OUTPUT ${GAFFERON_SOFT_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GAFFERON_DATASET_HD_DIR}/palettes/ingame ${GAFFERON_DATASET_HD_DIR}/palettes/kits
          ${GAFFERON_DATASET_HD_DIR}/zvdata/software ${GAFFERON_DATASET_HD_DIR}/miscgfx
  COMMAND ${GAFFERON_DATA_TOOL_gensoft} --seed ${GAFFERON_DATASET_SEED} --out ${GAFFERON_DATASET_HD_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${GAFFERON_SOFT_STAMP}
  DEPENDS ${GAFFERON_DATA_TOOL_gensoft} ${GAFFERON_DATASET_SEED_FILE}
  COMMENT "Writing the software match's palettes and files"
  VERBATIM)
list(APPEND GAFFERON_DATASET_HD_GENERATED ${GAFFERON_SOFT_STAMP})
# The 3D match's overlay images under zvdata\d3d\icons: the pointer, the
# panels, the replay bar and the three fonts with their width tables; a
# stamp stands for them all.
set(GAFFERON_ICONS_STAMP ${GAFFERON_DATASET_DIR}/icons.stamp)
add_custom_command(
  OUTPUT ${GAFFERON_ICONS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GAFFERON_DATASET_CD_DIR}/zvdata/d3d/icons
  COMMAND ${GAFFERON_DATA_TOOL_genicons} --out ${GAFFERON_DATASET_CD_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${GAFFERON_ICONS_STAMP}
  DEPENDS ${GAFFERON_DATA_TOOL_genicons}
  COMMENT "Drawing the 3D match's overlay images"
  VERBATIM)
list(APPEND GAFFERON_DATASET_CD_GENERATED ${GAFFERON_ICONS_STAMP})
# ---- end of generators -------------------------------------------------------

# gafferon_pack(NAME SOURCE_DIR GENERATED_DIR OUT_BASE GENERATED_FILES...)
# Stages SOURCE_DIR and GENERATED_DIR into one folder and packs it to OUT_BASE.
function(gafferon_pack name source_dir generated_dir out_base)
  set(generated ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*)
  # The list of source files is a file of its own, rewritten only when it
  # changes, so that removing a source file repacks too.
  list(SORT sources)
  string(REPLACE ";" "\n" manifest "${sources};${generated}")
  set(manifest_file ${GAFFERON_DATASET_DIR}/${name}.files)
  file(CONFIGURE OUTPUT ${manifest_file} CONTENT "${manifest}\n" @ONLY)
  set(stage ${GAFFERON_DATASET_DIR}/${name}-stage)
  get_filename_component(out_dir ${out_base} DIRECTORY)
  add_custom_command(
    OUTPUT ${out_base}.pki ${out_base}.pkd
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage} ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${source_dir} ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${generated_dir} ${stage}
    COMMAND ${GAFFERON_DATA_TOOL_pakbuild} ${stage} ${out_base}
    DEPENDS ${GAFFERON_DATA_TOOL_pakbuild} ${sources} ${generated} ${manifest_file}
    COMMENT "Packing the ${name} pak"
    VERBATIM)
  set(GAFFERON_DATASET_OUTPUTS ${GAFFERON_DATASET_OUTPUTS} ${out_base}.pki ${out_base}.pkd PARENT_SCOPE)
endfunction()

set(GAFFERON_DATASET_OUTPUTS)
gafferon_pack(hdcommon ${CMAKE_SOURCE_DIR}/data/hd ${GAFFERON_DATASET_HD_DIR}
              ${GAFFERON_GAME_DIR}/pakfiles/hdcommon ${GAFFERON_DATASET_HD_GENERATED})
gafferon_pack(cdcommon ${CMAKE_SOURCE_DIR}/data/cd ${GAFFERON_DATASET_CD_DIR}
              ${GAFFERON_CD_DIR}/pakfiles/cdcommon ${GAFFERON_DATASET_CD_GENERATED})
add_custom_target(dataset ALL DEPENDS ${GAFFERON_DATASET_OUTPUTS})
