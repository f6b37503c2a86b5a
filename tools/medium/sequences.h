// The pictures of the opening and ending sequences: the maker's logo, the title and title
// card, the opening slides, the credits pictures and backgrounds of the endings, the end
// pictures and the wall of the closing pictures.
#pragma once

#include <vector>

#include "medium/picture_jobs.h"

namespace vmtool {

void addSequencePictures(std::vector<PictureJob>& jobs);

}  // namespace vmtool
