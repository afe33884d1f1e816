#pragma once

#include <vector>

class QLabel;

// The two labels of one console line. The console's tick computes what a line shows
// (PlanetRecord::Shown); the window puts it on these labels.
struct PlanetRow
{
    QLabel *NameLabel = nullptr;
    QLabel *StatusLabel = nullptr;
};

// 1-based, parallel to ProgramState::PlanetTable; element 0 holds no row.
using PlanetRowList = std::vector<PlanetRow>;
