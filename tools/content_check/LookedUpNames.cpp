/*
 * Supplies the fixed names and paths that content is compared with: exit scripts, entities,
 * sounds, textures, scripts and animations. Each function builds its table on the first call, in a
 * static local, and returns a reference to it, so a caller may keep the reference and pays for the
 * construction once. Most tables are plain lists; the animation table is put together by loops
 * from parts of names. Comparisons are exact, so case, spaces and odd spellings in the entries
 * matter.
 */
#include "LookedUpNames.h"

namespace kelvane::content::names {

// Gives the name of the trigger script that ends a level. CheckSceneLayout counts the entities
// whose script equals it and wants exactly one. The names here all contain Trigger, so the same
// check also requires the entity carrying the script to be a TriggerBox.
const std::string& ExitScriptOf(const std::string& level) {
    static const std::string kStaircase = "StaircaseTriggerBox";
    // kStaircase has to be declared before this table, which copies it while being built.
    static const std::map<std::string, std::string> kExits = {
        {"FORESTSTAGE", "ForestInstructionTriggerBox"},
        {"DUNGEONSTAGE", "DungeonTutorialTrigger04"},
        {"NEWCRYSTALMAP4", kStaircase},
        {"FinalLava02", kStaircase}};
    const auto found = kExits.find(level);
    // A level without an entry is expected to end with the staircase trigger, so a new level needs
    // a row only if it ends in another way. Both branches return a static string, so the reference
    // stays valid after the call.
    return found == kExits.end() ? kStaircase : found->second;
}

// Keyed by the scene's file name without extension, with entity names as they stand in the Name of
// EntityID. CheckSceneLayout warns about each name a level lacks and asks nothing of levels that
// are not listed, so an entry must be renamed together with its entity.
const std::map<std::string, std::vector<std::string>>& NamedEntities() {
    static const std::map<std::string, std::vector<std::string>> kNamed = {
        {"FORESTSTAGE", {"Instruction01", "MoveText", "DashText"}},
        {"DUNGEONSTAGE", {"Instruction", "SkillsText", "BreakWallsText"}}};
    return kNamed;
}

// Paths are relative to the content root and use forward slashes, the form ContentTree::Exists can
// join to the root directly. Spaces and the & are part of the folder and file names.
const std::vector<std::string>& FixedSounds() {
    static const std::vector<std::string> kSounds = {
        "Assets/SFX/PlayerSounds/dash.wav",
        "Assets/SFX/PlayerSounds/PlayerHurt1.wav",
        "Assets/SFX/PlayerSounds/PlayerHurt2.wav",
        "Assets/SFX/PlayerSounds/PlayerHurt3.wav",
        "Assets/SFX/PlayerSounds/PlayerHurt4.wav",
        "Assets/SFX/PlayerSounds/PlayerHurt5.wav",
        "Assets/SFX/PlayerSounds/NoAdrenaline.wav",
        "Assets/SFX/PlayerSounds/lose.wav",
        "Assets/SFX/PlayerSounds/WIN.wav",
        "Assets/SFX/Injuried/Death.wav",
        "Assets/SFX/Melee/SwordSwing.wav",
        "Assets/SFX/Melee/Jump&Hit.wav",
        "Assets/SFX/Mob Maybe/MobHurt.wav",
        "Assets/SFX/Caster/FireballHit.wav",
        "Assets/SFX/Mob Maybe/heavymobattack.wav",
        "Assets/SFX/Mob Maybe/SuicideMobExplosion.wav",
        "Assets/SFX/Mob Maybe/MobDie.wav",
        "Assets/SFX/Consumable Item/UsePot.wav",
        "Assets/SFX/UI Button Maybe/Button.wav",
        "Assets/SFX/UI Button Maybe/Button02.wav",
        "Assets/SFX/Dungeon/MiniRockDie.wav",
        "Assets/SFX/CutscenesSFX/RAIN_GEN-HDF-19758.wav",
        "Assets/SFX/CutscenesSFX/videogamesound.wav",
        "Assets/SFX/CutscenesSFX/controllersound.wav",
        "Assets/SFX/CutscenesSFX/SCI-FI-SWEEP_GEN-HDF-20814.wav",
        "Assets/SFX/CutscenesSFX/HUMAN-GRUNT_GEN-HDF-15076.wav",
        "Assets/SFX/CutscenesSFX/HUMAN-GROAN_GEN-HDF-15029.wav",
        "Assets/SFX/CutscenesSFX/HUMAN-BREATH_GEN-HDF-14850.wav",
        "Assets/SFX/CutscenesSFX/HUMAN-GRUNT_GEN-HDF-15075.wav",
        "Assets/SFX/CutscenesSFX/HUMAN-GROAN_GEN-HDF-15030.wav",
        "Assets/SFX/CutscenesSFX/TVOFF.wav"};
    return kSounds;
}

// Unlike the sounds, these keys are written with backslashes, doubled here only because C++
// requires it. KeyToRelative turns such a key into a path with forward slashes, so
// Assets\Font\Custom_Small.png becomes Assets/Font/Custom_Small.png. An entry typed with forward
// slashes would be a different key when compared as text.
const std::vector<std::string>& FixedTextures() {
    static const std::vector<std::string> kTextures = {
        "Assets\\Font\\Custom_Small.png",
        "Assets\\Font\\Custom_Large.png",
        "Assets\\Textures\\particle_grey.png",
        "Assets\\Textures\\Potion_Health.png",
        "Assets\\Textures\\Sword_V3.png",
        "Assets\\Textures\\Bow_V3.png",
        "Assets\\Textures\\Staff_V3.png",
        "Assets\\Spritesheets\\Corvik_Halvorn_Art_VFX_Animation_Arrow.png",
        "Assets\\Spritesheets\\New\\TempLavaWall.png",
        "Assets\\Cutscenes\\Starting\\black.png",
        "Assets\\Instruction\\1st Instruction.png",
        "Assets\\Instruction\\2nd Instruction.png",
        "Assets\\Instruction\\4th Instruction.png",
        "Assets\\Instruction\\Blank Instruction.png",
        "Assets\\Textures\\nopreview.png"};
    return kTextures;
}

// A set, so the order of the entries has no meaning and a name entered twice counts once. It
// includes the scripts that the level checks demand: the exit scripts returned by ExitScriptOf and
// ChangeEnemyAnimationState. A change to one of those names has to be made here too.
const std::set<std::string>& Scripts() {
    static const std::set<std::string> kScripts = {"DungeonCollapse",
                                                   "DialogueBox3",
                                                   "HPBehaviour",
                                                   "DialogueBox4",
                                                   "ActivateAdrenalineParticles",
                                                   "DialogueBox5",
                                                   "ChangeEnemyAnimationState",
                                                   "ActivateEnemies",
                                                   "IceShieldScript",
                                                   "CreditScript",
                                                   "AdrenalineMeterBehaviour",
                                                   "PlayerPotion",
                                                   "EnemyVFXScript",
                                                   "DialogueTrigger",
                                                   "EnemyHitDetectionScript",
                                                   "ForestInstruction",
                                                   "SettingsSlider",
                                                   "ForestInstructionTriggerBox",
                                                   "FullscreenCheckBox",
                                                   "DungeonInstruction",
                                                   "FireSkillCooldownUI",
                                                   "DialogueFontStatic",
                                                   "IceSkillCooldownUI",
                                                   "DialogueFontDynamic",
                                                   "CutsceneTransitionEvents",
                                                   "UIQuitYes",
                                                   "ShadowScript",
                                                   "UIQuitNo",
                                                   "UISlider",
                                                   "UIQuitText",
                                                   "UIWindow",
                                                   "DungeonTutorialTrigger01",
                                                   "UIButton1",
                                                   "DungeonTutorialTrigger02",
                                                   "UIButton2",
                                                   "DungeonTutorialTrigger03",
                                                   "UIButton3",
                                                   "DungeonTutorialTrigger04",
                                                   "UIButton4",
                                                   "DungeonDialogue",
                                                   "UIButton5",
                                                   "DungeonDialogueBox",
                                                   "UIFullScreen",
                                                   "StartingGameTransition",
                                                   "UIBGM",
                                                   "StaircaseTriggerBox",
                                                   "SFX",
                                                   "TransitionScript",
                                                   "UIAudio",
                                                   "UIHoverText1",
                                                   "UICheckbox",
                                                   "UIHoverText2",
                                                   "UIHP",
                                                   "UIHoverText3",
                                                   "UIAdrenaline",
                                                   "UIHoverText4",
                                                   "DialogueBox1",
                                                   "UIHoverText5",
                                                   "DialogueBox2",
                                                   "ControlsPage",
                                                   "OptionsPage",
                                                   "HowToPlayKeys"};
    return kScripts;
}

// Pairs of entity type and animation name, kept in the order they are added. Nothing removes
// duplicates, so a new loop must not produce a pair that another part already adds.
const std::vector<std::pair<std::string, std::string>>& RequiredAnimations() {
    // The lambda is called on the spot, and only when the static is first initialised, so the
    // loops run once and the finished list can be const.
    static const std::vector<std::pair<std::string, std::string>> kRequired = [] {
        std::vector<std::pair<std::string, std::string>> list;
        const auto add = [&](const std::string& type, const std::string& name) {
            list.emplace_back(type, name);
        };
        const char* directions[] = {"Left", "Right", "Up", "Down"};
        // Sixteen names with the action before the direction, from IdleLeft to HitDown.
        for (const char* kind : {"Idle", "Move", "Dash", "Hit"}) {
            for (const char* d : directions) add("Player", std::string(kind) + d);
        }
        // Here the direction comes first and the step number last: LeftSwordStyleP1 to
        // DownStaffStyleP3, 4 x 3 x 3 = 36 names. The steps run from 1 to 3, like the
        // AttackSequence elements that CheckPlayerCombat expects.
        for (const char* d : directions) {
            for (const char* weapon : {"Sword", "Bow", "Staff"}) {
                for (int n = 1; n <= 3; ++n) {
                    add("Player", std::string(d) + weapon + "StyleP" + std::to_string(n));
                }
            }
        }
        // Casting and dying exist for left and right only, so these names are listed and not built
        // from the four directions.
        for (const char* name : {"IceCastLeft", "IceCastRight", "FireCastLeft", "FireCastRight",
                                 "DeathLeft", "DeathRight"}) {
            add("Player", name);
        }
        // Each kind of enemy needs the same nine animations under its own prefix, such as
        // RangedIdleLeft or SuicideSpawn. Spawn is the one without a direction.
        for (const char* prefix : {"", "Ranged", "Suicide"}) {
            for (const char* name : {"IdleLeft", "IdleRight", "MoveLeft", "MoveRight", "AttackLeft",
                                     "AttackRight", "DeathLeft", "DeathRight", "Spawn"}) {
                add("Enemy", std::string(prefix) + name);
            }
            // The prefix is a plain character pointer, so it is made into a string before
            // comparing; == on the pointers would compare addresses. The result is
            // SuicideExplodeLeft for that kind and RangedHitLeft for the ranged one.
            const std::string hit = std::string(prefix) == "Suicide" ? "Explode" : "Hit";
            // hit being a std::string is what makes this a joining of text; two character pointers
            // could not be added.
            add("Enemy", prefix + hit + "Left");
            add("Enemy", prefix + hit + "Right");
        }
        // A hit on a self-destructing enemy plays its own stagger.
        add("Enemy", "SuicideHitLeft");
        add("Enemy", "SuicideHitRight");
        // Four names with the direction in front, from LeftFireballStyle to DownFireballStyle, all
        // under the type Arrow.
        for (const char* d : directions) add("Arrow", std::string(d) + "FireballStyle");
        add("Tornado", "TornadoStyle");
        add("Tornado", "TornadoDeath");
        // The explosion is required for the left only, while the flight needs both sides.
        for (const char* name : {"ProjectileLeft", "ProjectileRight", "ExplodeLeft"}) {
            add("EnemyProjectile", name);
        }
        add("BreakableWall", "WallBreak2");
        add("BreakableWall", "LavaFrontBreak");
        for (const char* name : {"EnemyHitImpact", "EnemyHitDetection", "SpawnIceShield",
                                 "IceShieldActive", "IceShieldBreak", "UsePotion"}) {
            add("Object", name);
        }
        // Five buttons with five stages each make 25 names, from BackAppear to QuitClick. A button
        // added to the list needs all five stages in the content.
        for (const char* button : {"Back", "Character", "Instruction", "Settings", "Quit"}) {
            for (const char* stage : {"Appear", "Disappear", "Inactive", "Hover", "Click"}) {
                add("UIObject", std::string(button) + stage);
            }
        }
        // Each page needs an opening and a closing animation, for example SliderInstruction1Open
        // and SliderInstruction1Close, which makes eight names.
        for (const char* page :
             {"SliderCharacter", "SliderInstruction1", "SliderInstruction2", "SliderSettings"}) {
            add("UIObject", std::string(page) + "Open");
            add("UIObject", std::string(page) + "Close");
        }
        // These names do not share one pattern of parts, so they are written out in full.
        for (const char* name :
             {"OpenCorner", "CloseCorner", "FullscreenInactive", "FullscreenActive", "BGMInactive",
              "BGMActive", "SFXInactive", "SFXActive", "Invisible", "CheckboxCheck",
              "CheckboxUncheck", "CheckboxInvisible", "Slide", "SliderInvisible"}) {
            add("UIObject", name);
        }
        // The helper add refers to this local list and is not used after the return, so handing
        // the list over to the static leaves no dangling reference.
        return list;
    }();
    return kRequired;
}

}  // namespace kelvane::content::names
