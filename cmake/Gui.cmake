# The sound layers and the windows. Included only when FRETWYN_GUI is on.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
find_package(Qt6 REQUIRED COMPONENTS Core Widgets Network PrintSupport Test)

fretwyn_glob(sound_sources ${FRETWYN_SOUND_PLATFORM_DIRS})
if(sound_sources)
  add_library(fretwyn_sound STATIC ${sound_sources})
  target_link_libraries(fretwyn_sound PUBLIC fretwyn_core Qt6::Core PkgConfig::FLUIDSYNTH PkgConfig::ALSA)
  target_compile_options(fretwyn_sound PRIVATE -Wall -Wextra)
endif()
