#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"

// The fixture library and a stage to put its symbols on.
struct EngineFixture {
    engine::SymbolLibrary lib{FIXTURES_DIR};
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    EngineFixture() { lib.loadFolder("symbols"); }

    std::shared_ptr<engine::Clip> place(const std::string& symbol) {
        auto c = lib.create(symbol);
        stage->addChild(c);
        return c;
    }
};
