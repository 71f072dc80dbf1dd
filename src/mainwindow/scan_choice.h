#pragma once
// The scanner chosen on the "Scannen" tab, kept for the rest of the run and nowhere else (the
// program keeps no configuration of its own). Empty until one is chosen.
#include <string>

std::string& ChosenScanner();
