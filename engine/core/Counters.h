#pragma once
// The counts across the process that caches are kept by, all in one place.
//
// Each count only grows, by one for every event it counts. Whoever keeps something made
// from what a count watches keeps the reading it was made at and compares it with the
// count now: equal, and nothing the count watches has happened since. So whoever adds a
// new way to change what a count watches (a new way to move an object, to change the
// tree, to enter a frame, ...) bumps the count there, or the caches below go stale.
// Readings are compared whole, never folded into a hash that two states could share.
//
// The counts are the engine's, and the game reads them through the accessors named
// below. They are only touched on the game's one thread.
#include <cstdint>

namespace engine {

struct ProcessCounters {
    // Transforms. Bumped by DisplayObject::placed(): a position, scale or rotation set by
    // code or by a keyframe, an object added to a container, moved in it or taken out.
    // Read by DisplayObject::concatenatedMatrix() and concatenatedInverse(): an object
    // keeps the reading its matrix was made at, and its matrix holds while no object on
    // its way up was placed after that.
    std::uint64_t transformChanges = 1;  // above every "never made" 0

    // Trees (Container::structureChanges()). Bumped by Container::treeChanged() and
    // setFrozen(): a child added, removed, moved or renamed anywhere, a container frozen or
    // thawed. Each container also keeps the reading of the last change below it
    // (Container::treeVersion()). Read by the stage's tick (which clips play and who
    // listens, gathered once and kept until the count moves), the lookups by name of the
    // timed stages (TimedStep_Limelight) and the fan stage's wiring of its clips.
    std::uint64_t treeChanges = 0;

    // Tick listeners (DisplayObject::tickListeningChanges()). Bumped when an object joins
    // or leaves DisplayObject::tickListening() (destroyed ones leave it). Read by the
    // stage's tick, with treeChanges, for the objects it hands the tick to.
    std::uint64_t tickListeningChanges = 0;

    // Frame entries (Clip::frameEntries()). Bumped whenever any clip enters a frame: a
    // timeline attached, a jump, the playhead advancing. Each clip also counts its own
    // (with the times it was halted and attached, Clip::Run), so a frame script knows
    // whether its clip is still where the script began. Read by the fan stage's wiring:
    // no playhead moved, nothing new to wire.
    std::uint64_t frameEntries = 0;

    // Frame scripts run on a clip that had been on a stage and is no longer on one
    // (Clip::scriptsRunOffStage()). Bumped in Clip::runScripts. No cache reads it: the
    // soak tests watch it, and game code should never make it grow.
    std::uint64_t scriptsRunOffStage = 0;

    // The tick (Stage::globalTick()). Bumped at the start of every Stage::tick() of any
    // stage. Read by clips: one that entered a frame during this tick (lastEntryTick) does
    // not also advance in it.
    std::uint64_t ticks = 0;

    // Frame script versions (SymbolLibrary::scriptsVersion()). Taken by a library when it
    // is made, when a frame script is added and when its scripts are cleared, so that no
    // two libraries share one. Read by Clip::runScripts: a clip keeps its symbol's
    // scripts until its library's version moves.
    std::uint64_t scriptsVersions = 0;

    // Libraries made (SymbolLibrary::serial()). Taken by each library when it is made, as
    // its serial: a library at the address of one gone is another library. Read by the
    // game's binding of its library (game/Library.cpp: a library given is bound again,
    // and given the game's frame actions, only when it is another) and the start check
    // of the screens' buttons (flow/Limelight.cpp: once per library).
    std::uint64_t librarySerials = 0;

    // Font loads. Bumped by loadFonts() each time the game's faces are replaced. Read by
    // every CairoRasterizer, which looks its faces up again when the count moved.
    std::uint64_t fontLoads = 0;

    // Documents made from data in the browser (SvgDocument::fromData). Bumped for each:
    // the page knows a document by its name, and each of these gets one of its own.
    std::uint64_t dataDocuments = 0;
};

extern ProcessCounters processCounters;

// Kept per object rather than across the process (listed here so that they are found):
// - DisplayObject::contentVersion(): a leaf's look (art, text, pixels) changed; the
//   renderer keeps textures by object and this version.
// - Container::treeVersion(): the treeChanges reading of the latest change below.
// - DisplayObject::attachEpoch(): times the object was added to a parent; with a clip's
//   own frame entries and halts it tells a running frame script that it may go on.
// - Playbacks' generation: a channel handle counts as long as its slot's playback is the
//   one it was given for.
// - Files' stamps (engine/platform/Files.h): what is made from a file is kept by its path
//   and its stamp (which file, size, time of change).

}  // namespace engine
