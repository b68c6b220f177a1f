/*
 * Lists the buttons that each type one fixed command, with their tab, frame, component name,
 * caption, command text and, for a few, a confirmation question. FixedCommands hands the whole
 * table to the app to build buttons from, and FindFixedCommand maps a clicked component back to
 * its row. The command text carries any argument it needs, so nothing is read from a control.
 * CommandSender's SendStuff types it after the trimmed command character, and SendCritical takes a
 * question to ask first.
 */
#include "console/FixedCommands.h"

#include <array>

namespace qmk {

namespace {

// Questions for the four rows that act on the whole world or server; every other row leaves its
// question empty.
constexpr std::string_view kSaveQuestion = "Are you sure you want to save the world now?";
constexpr std::string_view kMoongateQuestion = "Are you sure you want to create all the moongates?";
constexpr std::string_view kNpcWipeQuestion = "Are you sure you want to wipe all the NPCs?";
constexpr std::string_view kShutdownQuestion = "Are you sure you want to shut down the server?";

// Fields in order are tab, frame (empty when the tab has none), component, caption, command text
// and question. The same text sits under several components, such as "goto" for GotoPlayer,
// GotoPlayr and TravelToPlayer, or "kill" for Kill and KillNPC. Lookups therefore go by component,
// never by text. Some texts carry their argument, as in "squelch 0", "squelch -1" and "setmovable
// 1".
constexpr std::array kCommands = std::to_array<FixedCommand>({
    // Server tab
    {"Server", "Server", "MakeMoongates", "Make Moongates", "makemoongates", kMoongateQuestion},
    {"Server", "Server", "RPM", "RPM", "rpm", {}},
    {"Server", "Server", "SaveNow", "Save Now", "savenow", kSaveQuestion},
    {"Server", "Server", "Time", "Time", "time", {}},
    {"Server", "Server", "Processes", "Processes", "procs", {}},
    {"Server", "Server", "ShutDown", "ShutDown", "shutdown", kShutdownQuestion},
    {"Server", "Server", "Orphans", "Orphans", "orphans", {}},
    {"Server", "Server", "CoreHelp", "Core Help", "help", {}},
    {"Server", "Server", "ObjectCount", "Object Count", "eobjcount", {}},
    {"Server", "Server", "Threads", "Threads", "threads", {}},
    {"Server", "Logs", "StartLog", "Start Log", "startlog", {}},
    {"Server", "Logs", "StopLog", "Stop Log", "stoplog", {}},
    {"Server", "Logs", "LogProfile", "Log Profile", "log_profile", {}},
    {"Server", "Logs", "LogProfileClear", "Log Profile Clear", "log_profile_clear", {}},
    // "Log" shares the Stop Log handler; the edit beside it is read by nothing.
    {"Server", "Logs", "Log", "Log", "stoplog", {}},
    // GM tab
    {"GM", "Self", "GMClothing", "GM Clothing", "gm", {}},
    {"GM", "Self", "MyClothing", "My Clothing", "myform", {}},
    {"GM", "Self", "ConcealMe", "Conceal Me", "concealme", {}},
    {"GM", "Self", "UnConcealMe", "UnConceal Me", "unconcealme", {}},
    {"GM", "Self", "ThawMe", "Thaw Me", "thawme", {}},
    {"GM", "Self", "ResMe", "Res Me", "resme", {}},
    {"GM", "Self", "RefreshMe", "Refresh Me", "refreshme", {}},
    {"GM", "Self", "PowerUp", "Power Up", "powerup", {}},
    {"GM", "Self", "HideMe", "Hide Me", "hideme", {}},
    {"GM", "Self", "Bank", "Bank", "bank", {}},
    {"GM", "Self", "Armor", "Armor", "armor", {}},
    {"GM", "Self", "LineOfSight", "Line Of Sight", "los", {}},
    {"GM", "Self", "MyPrivs", "My Privs", "privs", {}},
    {"GM", "Self", "WhereTest", "Where Test", "wheretest", {}},
    {"GM", "Player", "GotoPlayer", "Goto Player", "goto", {}},
    {"GM", "Player", "WhosOnline", "Who's Online", "online", {}},
    {"GM", "Player", "Connections", "Connections", "constat", {}},
    {"GM", "Player", "UnSquelch", "UnSquelch", "squelch 0", {}},
    {"GM", "Player", "PermSquelch", "PermSquelch", "squelch -1", {}},
    {"GM", "Player", "Lightning", "Lightning", "lightning", {}},
    {"GM", "Player", "Kick", "Kick", "kick", {}},
    {"GM", "", "UnLoadAll", "Unload All", "unloadall", {}},
    // Player tab
    {"Player", "", "GotoPlayr", "Goto Player", "goto", {}},
    {"Player", "", "Info", "Info", "info", {}},
    {"Player", "", "Refresh", "Refresh", "refresh", {}},
    {"Player", "", "Res", "Res", "res", {}},
    {"Player", "", "Ident", "Ident", "ident", {}},
    {"Player", "", "SendMessage", "Message", "msg", {}},
    {"Player", "", "Kill", "Kill", "kill", {}},
    {"Player", "", "WipeBank", "Wipe Bank", "wipebank", {}},
    {"Player", "", "Freeze", "Freeze", "freeze", {}},
    {"Player", "", "Thaw", "Thaw", "thaw", {}},
    {"Player", "", "PVP", "PVP", "pvp", {}},
    {"Player", "", "Grab", "Grab", "grab", {}},
    {"Player", "", "Shave", "Shave", "shave", {}},
    {"Player", "", "Haircut", "Haircut", "buzz", {}},
    {"Player", "", "PlayerKick", "PlayerKick", {}, {}},  // has no action
    // Item Creation tab
    {"Items", "", "Destroy", "Destroy", "destroy", {}},
    {"Items", "", "Movable2", "Movable", "setmovable 1", {}},
    {"Items", "", "Unmovable2", "Unmovable", "setmovable 0", {}},
    {"Items", "", "MoveItem2", "Move Item", "moveitem", {}},
    {"Items", "", "MakeSpellBook", "Make Spell Book", "spellbook", {}},
    {"Items", "", "MakeShipDeed", "Make Ship Deed", "makeshipdeed 0x4000", {}},
    // Item Modification tab
    {"ItemModification", "Movement", "MoveItemToContainer", "Move To Container", "movetocont", {}},
    {"ItemModification", "Movement", "MoveItem", "Move Item", "moveitem", {}},
    {"ItemModification", "Movement", "Movable", "Movable", "setmovable 1", {}},
    {"ItemModification", "Movement", "Unmovable", "Unmovable", "setmovable 0", {}},
    {"ItemModification", "Movement", "Button2", "Destroy", "destroy", {}},
    {"ItemModification", "Security", "Lock", "Lock", "lock", {}},
    {"ItemModification", "Security", "Unlock", "Unlock", "unlock", {}},
    {"ItemModification", "Security", "Rekey", "Rekey", "rekey", {}},
    {"ItemModification", "Security", "Relock", "Relock", "relock", {}},
    {"ItemModification", "Security", "MakeKey", "MakeKey", "makekey", {}},
    {"ItemModification", "Other", "BankBox", "BankBox", "bank", {}},
    {"ItemModification", "Other", "What", "What", "what", {}},
    {"ItemModification", "Other", "WhereShip", "Locate Ship", "whereship", {}},
    {"ItemModification", "", "Newbie", "Newbie", "newbie", {}},
    // Traveling tab
    {"Traveling", "", "TravelToPlayer", "Goto Player", "goto", {}},
    {"Traveling", "", "Teleport", "Teleport", "tele", {}},
    {"Traveling", "", "MultipleTeleport", "Multiple Teleport", "mtele", {}},
    {"Traveling", "", "TeleportTo", "Teleport To", "teleto", {}},
    {"Traveling", "", "Where", "Where", "where", {}},
    // NPCs tab
    {"NPCs", "NPCs", "ShowScript", "Show NPC Script", "showscript", {}},
    {"NPCs", "NPCs", "NPCWipe", "Wipe All NPCs", "npcwipe", kNpcWipeQuestion},
    {"NPCs", "NPCs", "KillNPC", "Kill NPC", "kill", {}},
    {"NPCs", "NPCs", "Attack", "NPC Attack", "attack", {}},
    {"NPCs", "NPCs", "RecreateNPC", "Recreate NPC", "recreate", {}},
    {"NPCs", "NPCs", "Button1", "Restart NPC", "restart", {}},
    {"NPCs", "NPCs", "NPCEquipItem", "NPC Equip Item", "equip", {}},
    {"NPCs", "NPCs", "TameNPC", "Tame NPC", "tame", {}},
    {"NPCs", "NPCs", "Despawn", "Despawn", "despawn", {}},
    {"NPCs", "NPCs", "NPCInfo", "Info", "info", {}},
    {"NPCs", "NPCs", "NPCFreeze", "Freeze", "freeze", {}},
    {"NPCs", "NPCs", "NPCThaw", "Thaw", "thaw", {}},
    {"NPCs", "NPCs", "Keyword", "Keyword", "keyword", {}},
    {"NPCs", "NPCs", "KeyItem", "Key Item", {}, {}},  // has no action
    {"NPCs", "Critter", "TownCritter", "Town Critter", "critter", {}},
    {"NPCs", "Critter", "WildLifeCritter", "WildLife Critter", "wildlife", {}},
    {"NPCs", "Critter", "DungeonCritter", "Dungeon Critter", "dungeontrash", {}},
    {"NPCs", "Spawns", "CritterSpawn", "Town Critter Spawn", "critterspawn", {}},
    {"NPCs", "Spawns", "WildlifeSpawn", "Wildlife Critter Spawn", "wildlifespawn", {}},
    {"NPCs", "Spawns", "ContainerSpawn", "Container Spawn", "spawncontainer", {}},
    {"NPCs", "Spawns", "PeopleSpawn", "People Spawn", "peoplespawn", {}},
    {"NPCs", "Spawns", "RegSpawn", "Reagent Spawn", "regspawn", {}},
    {"NPCs", "", "Strip", "Strip!", "strip", {}},
});

}  // namespace

// Span over the constexpr table, valid for the program's whole life and in table order, which is
// the order grouped by tab above.
std::span<const FixedCommand> FixedCommands() { return kCommands; }

// Returns the first row whose component equals the name exactly, case included, or nullptr when
// none does. No two rows share a component, so the first match is the only one.
const FixedCommand* FindFixedCommand(std::string_view component) {
    for (const FixedCommand& command : kCommands)
        if (command.component == component) return &command;
    return nullptr;
}

}  // namespace qmk
