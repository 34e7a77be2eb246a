// Smooths the stair-steps of edges in a finished picture, over a triangle that covers the target, and lays the result
// over its backing where the picture is clear. Where the brightness changes, it finds which way the edge runs from the
// four diagonal neighbours and blends a few taps along that edge; the bilinear filter does the mixing between taps.
// Flat areas are left as they are. Without EDGES it only lays the picture over the backing, for where no mesh was
// drawn and so no hard edge can be.
VARYING vec2 uv;
#include "cover"

#ifndef VERTEX
uniform sampler2D picture;
uniform sampler2D backing;
uniform vec4 texel;         // xy: the size of one pixel in uv
uniform vec4 backingPlace;  // the backing's uv is xy + zw * uv
uniform vec4 backingTint;   // with its alpha multiplied in
out vec4 result;

const vec3 BRIGHTNESS = vec3(0.299, 0.587, 0.114);
// How far along an edge the taps may reach, in pixels, and how weak a change of brightness is left alone.
const float REACH = 6.0;
const float FLAT = 1.0 / 24.0;

float Brightness(ivec2 at) { return dot(texelFetch(picture, at, 0).rgb, BRIGHTNESS); }

vec4 Smoothed() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(picture, at, 0);
    float m = dot(middle.rgb, BRIGHTNESS);
    // Whole pixels: they cost the rasteriser far less than filtered taps, and find the edge as well.
    float upLeft = Brightness(at + ivec2(-1, 1));
    float upRight = Brightness(at + ivec2(1, 1));
    float downLeft = Brightness(at + ivec2(-1, -1));
    float downRight = Brightness(at + ivec2(1, -1));
    float darkest = min(m, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(m, max(max(upLeft, upRight), max(downLeft, downRight)));
    if (brightest - darkest < max(FLAT, brightest * 0.125)) return middle;
    // Across the edge the brightness changes most; along it, least.
    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upLeft + downLeft) - (upRight + downRight));
    float damping = max((upLeft + upRight + downLeft + downRight) * 0.03125, 1.0 / 128.0);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, -REACH, REACH) * texel.xy;
    vec4 near = 0.5 * (texture(picture, uv - along / 6.0) + texture(picture, uv + along / 6.0));
    vec4 far = 0.5 * near + 0.25 * (texture(picture, uv - along * 0.5) + texture(picture, uv + along * 0.5));
    float farBrightness = dot(far.rgb, BRIGHTNESS);
    // Reaching further is better unless it crossed into another edge.
    return (farBrightness < darkest || farBrightness > brightest) ? near : far;
}

void main() {
#ifdef EDGES
    vec4 picked = Smoothed();
#else
    vec4 picked = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
#endif
    result = picked + (1.0 - picked.a) * texture(backing, backingPlace.xy + backingPlace.zw * uv) * backingTint;
}
#endif
