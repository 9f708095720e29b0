# Shared by the desktop build and the browser build (web/CMakeLists.txt);
# paths are relative to the repository root.
# Files whose file-local names are also another file's: each compiles alone.
set(KELVANE_UNITY_ALONE
  src/audio/SdlMixerBackend.cpp src/core/CameraControl.cpp src/editor/AnimatorWindow.cpp
  src/editor/AssetsWindow.cpp src/editor/ComponentRules.cpp src/editor/EntityCopy.cpp
  src/editor/HotReload.cpp src/editor/InspectorWindow.cpp src/editor/TilePaletteWindow.cpp
  src/format/ComponentReader.cpp src/format/EntitySchema.cpp src/format/EntityWriter.cpp
  src/graphics/ColourTable.cpp src/graphics/ImageFile.cpp src/graphics/QuadGeometry.cpp
  src/graphics/TexelCoverage.cpp src/graphics/ViewCulling.cpp src/input/FlowActions.cpp
  src/input/GameInput.cpp src/input/PauseMenuActions.cpp src/input/RegisterActions.cpp
  src/input/SettingsMenuActions.cpp src/scripts/EnemyEffects.cpp src/scripts/PauseGauge.cpp
  src/scripts/SettingsWidget.cpp src/serialization/TextDeserializer.cpp
  src/systems/enemies/AISystem.cpp src/systems/combat/CombatSystem.cpp
  src/systems/enemies/EnemyCombatSystem.cpp src/systems/enemies/EnemyProjectiles.cpp
  src/systems/enemies/EnemyStrikes.cpp src/systems/combat/PlayerHits.cpp
  src/systems/combat/PlayerShots.cpp src/systems/combat/PlayerSkills.cpp
  src/systems/combat/ShotHits.cpp
  src/world/EntityFactory.cpp
  # An object of its own, so that the fuzz targets can link their own
  # ending of a failed assertion in its place.
  src/base/Assert.cpp
)
