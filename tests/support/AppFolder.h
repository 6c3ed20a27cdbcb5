#pragma once
// A program folder for the application tests: the instruction file, the switch-picture
// library and chosen modules copied from the data kit, and a small HP-35 pair (data
// file section, microcode that loops, Classic family picture).
#include <string>
#include <vector>

namespace orv::test {

// True when the data kit in ORV_BIN_DIR has the instruction file, the switch library
// and the module of every given type.
bool dataKitHas(const std::vector<int>& types);

// Copies OCM.dat, hpravelsws.dll and the modules of `types` into `folder`.
bool copyDataKit(const std::string& folder, const std::vector<int>& types);

// Writes dsplab.dat with the <35> section, both HP-35 microcode files and Clas.dat.
bool writeHp35Model(const std::string& folder);

// True when the data kit holds everything a switch to each of the types 0..25 needs.
bool dataKitComplete();

}  // namespace orv::test
