/*
 * Decodes two frames of the input as a movie into one image.
 */
#include "engine/video/movie.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Guarded("fuzz.webm", [&] {
        engine::Movie movie({data, size});
        engine::Image image(18, 10);
        // The frame at the movie's end is capped at 8, so 30 becomes 8.
        movie.Decode(std::min(movie.FrameAt(movie.duration()), 8), image);
        movie.Decode(0, image);
    });
    engine::TakeErrors();
    return 0;
}
