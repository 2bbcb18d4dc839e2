#pragma once
// The director, as the stages show him (assets/symbols/director.json): frame 1 he waits;
// on the labels "niceDiag", "superbDiag" and "perfectDiag" his child `diag` speaks a
// line of praise. Every line he speaks has its frame actions from here: on its word frame
// it asks the stage for the effect "nice", "superb" or "perfect"; on its last frame it
// stops and calls the stage's dirGoAhead().
