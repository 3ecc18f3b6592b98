#pragma once

// The two ways of writing chord symbols. The parser and the namer take one explicitly; the
// language seam (IdiomaAcordes) decides which one the current interface language uses.
enum class Nomenclatura { Internacional, Portugues };
