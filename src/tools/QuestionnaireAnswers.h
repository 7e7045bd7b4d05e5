#pragma once

// The answers of the questionnaire's four questions, one enumeration per question; None until answered.
enum class Answer1 { Yes = 0, No = 1, None = 2 };
enum class Answer2 { Yes = 0, HalfYes = 1, HalfNo = 2, No = 3, None = 4 };
enum class Answer3 { Yes = 0, Half = 1, No = 2, None = 3 };
enum class Answer4 { Yes = 0, Half = 1, No = 2, None = 3 };
