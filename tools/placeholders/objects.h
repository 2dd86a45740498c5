#pragma once
// Things drawn both as whole pictures and, smaller, as glyphs on icons.
#include <string>

#include "art.h"

namespace placeholders {

// Shared colours, so a lid drawn in one picture matches the skin of another.
extern const Color kSkin, kSkinShade, kHair, kHairDark, kInk, kBlush, kWood, kMetal;

void drawBottle(Art& a, Box b, Color body, const std::string& text);
void drawCap(Art& a, Box b, Color col);
void drawSponge(Art& a, Box b, Color col);
void drawCucumber(Art& a, Vec c, float r);
void drawJar(Art& a, Box b, Color paste);
// A brush from its handle end to its bristle end.
void drawBrush(Art& a, Vec handle, Vec tip, float width, Color bristles);
void drawTweezer(Art& a, Box b, bool closed);
void drawSprayCan(Art& a, Box b);
void drawLeaf(Art& a, Vec c, float len, float deg, Color col);
void drawScissors(Art& a, Box b, bool open);
void drawComb(Art& a, Box b, Color col);
void drawFlower(Art& a, Vec c, float r, Color col, int petals);
void drawGem(Art& a, Vec c, float r, Color col, int kind);
void drawFeather(Art& a, Vec base, Vec tip, float width, Color col);
void drawDress(Art& a, Box b, Color col, int kind);
void drawShoe(Art& a, Vec c, float s, Color col, bool mirrored, int kind);
void drawAnimal(Art& a, Vec c, float r, int kind);
void drawHairPin(Art& a, Box b, Color col, int kind);
// An earring hanging from top.
void drawEarring(Art& a, Vec top, float s, Color col, int kind);
void drawTattoo(Art& a, Vec c, float s, Color col, int kind);
void drawNecklace(Art& a, Box b, Color col, int kind);
void drawLipstick(Art& a, Box b, Color col);
void drawShowerHead(Art& a, Vec c, float r);
void drawInsect(Art& a, Vec c, float s, int frame);
void drawBraid(Art& a, const std::vector<Vec>& path, float width, Color col);
void drawBunch(Art& a, Vec c, float s, Color col, int kind);

// A small picture for an icon ("bottle", "sponge", ...), centred on c in a
// box of side s. Unknown names draw a question mark.
void drawGlyph(Art& a, const std::string& name, Vec c, float s, Color col);

// An open eye (white, iris, pupil, lash line) centred on c.
void drawOpenEye(Art& a, Vec c, float rx, float ry, Color iris);

}  // namespace placeholders
