/*
 * Renders a .glb model from the command line into one .png that holds one view or a sheet of them.
 * declareFlags ties the flags to the fields of a Request, which view then carries out: for each
 * clip, addViews poses the model at its frames, asks viewpoints for the cameras and photographs
 * the frames from each. The images gather in one list in the order clip, camera, frame, from which
 * contactSheet makes the picture. A failure on the way is thrown and ends in main as a message and
 * exit code 1.
 */
#include "bake/kit/preview/Photograph.h"
#include "engine/assets/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace kf;
using namespace kf::bake;

namespace {

using Triple = std::array<float, 3>;

// The optional fields tell a flag that was left out from one set to 0, because the fallback
// depends on the camera: pitch is 0 from a node but 10 in orbit, and the field of view 60 from an
// eye or a node but 25 in orbit.
struct Request {
    std::string model, picture;
    std::vector<std::string> clips, fromNodes, hidden;
    std::vector<float> yaws{150};
    std::optional<Triple> eye;
    Triple target{0, 0, 0};
    std::optional<float> pitch, fieldOfView;
    float lift = 0, time = 0;
    int frames = 1, columns = 4;
    std::array<int, 2> size{640, 480};
    Film film;
};

Vec3 toVector(Triple numbers)
{
    return {numbers[0], numbers[1], numbers[2]};
}

// The options keep references to the request's fields, so the request must live until parsing is
// done. A flag that is left out leaves its field's default.
void declareFlags(CLI::App& app, Request& request)
{
    app.add_option("model", request.model, "The .glb file")->required();
    app.add_option("picture", request.picture, "The .png file to write")->required();
    app.add_option("--size", request.size, "WxH of each view")->delimiter('x');
    app.add_option("--samples", request.film.samples, "Rays each way in a pixel")->check(CLI::Range(1, 8));
    app.add_option("--columns", request.columns, "Views in a row")->check(CLI::PositiveNumber);
    app.add_flag("--transparent", request.film.transparent, "Leave out the sky");
    app.add_option("--yaw", request.yaws, "Orbit: one view for each angle; 180 is from the front")->delimiter(',');
    app.add_option("--pitch", request.pitch, "Degrees to look down, in orbit or from a node");
    app.add_option("--eye", request.eye, "X,Y,Z to look from")->delimiter(',');
    app.add_option("--target", request.target, "X,Y,Z that the eye looks at")->delimiter(',');
    app.add_option("--from", request.fromNodes, "One view from each of these nodes")->delimiter(',');
    app.add_option("--lift", request.lift, "Metres above the node");
    app.add_option("--fov", request.fieldOfView, "The vertical angle");
    app.add_option("--hide", request.hidden, "Nodes to leave out")->delimiter(',');
    app.add_option("--clip", request.clips, "Clips to pose the model in")->delimiter(',');
    app.add_option("--time", request.time, "Seconds into the clip");
    app.add_option("--frames", request.frames, "Views spread over each clip")->check(CLI::PositiveNumber);
}

// The first kind of camera asked for wins: an eye, then nodes, then the orbit. With an eye, for
// example, the nodes, yaws and pitch are ignored.
std::vector<Viewpoint> viewpoints(const Request& request, const PosedModel& subject)
{
    const float wide = request.fieldOfView.value_or(60);
    if (request.eye)
        return {Viewpoint::looking(toVector(*request.eye), toVector(request.target), wide)};
    std::vector<Viewpoint> all;
    for (const std::string& node : request.fromNodes) {
        const Pose& pose = subject.poseOf(node);
        // The nod is multiplied on the right, so it tilts about the node's own right axis, while
        // the lift goes along the world's up.
        const Quat nod = angleAxis(request.pitch.value_or(0), Axis::right);
        all.push_back({pose.position + Axis::up * request.lift, pose.rotation * nod, wide});
    }
    if (!all.empty())
        return all;
    const float aspect = float(request.film.width) / float(request.film.height);
    for (const float yaw : request.yaws) {
        const Vec3 angles{request.pitch.value_or(10), yaw, 0};
        all.push_back(Viewpoint::framing(subject, angles, aspect, request.fieldOfView.value_or(25)));
    }
    return all;
}

/// The camera stands still through a clip, placed for all of its frames together.
void addViews(const Request& request, const ModelData& model, const std::string& clip, std::vector<Image>& views)
{
    // Dividing by one less than the frames shows both ends of the clip: 2 seconds in 5 frames
    // gives steps of 0.5, at 0, 0.5, 1, 1.5 and 2. The max keeps a single frame from dividing by
    // zero.
    const float step = clip.empty() ? 0 : clipNamed(model, clip).length / float(std::max(1, request.frames - 1));
    std::vector<PosedModel> frames;
    for (int frame = 0; frame < request.frames; ++frame)
        frames.emplace_back(model, Staging{clip, request.time + step * float(frame), request.hidden});
    // This heap of vertices serves only to place the cameras and is never photographed. Its node
    // poses remain those of the first frame, so a view from a node does not follow the node
    // through the clip.
    PosedModel together = frames[0];
    for (const PosedModel& frame : frames)
        together.vertices.insert(together.vertices.end(), frame.vertices.begin(), frame.vertices.end());
    for (const Viewpoint& viewpoint : viewpoints(request, together)) {
        for (const PosedModel& frame : frames)
            views.push_back(photograph(frame, viewpoint, request.film));
    }
}

void view(Request request)
{
    const auto glb = Files::read(request.model);
    if (!glb)
        throw AssetError(request.model, "cannot be read");
    const ModelData model = Gltf::read(*glb, request.model);
    request.film.width = request.size[0];
    request.film.height = request.size[1];
    // An empty name stands for no clip, so that the loop below still runs once.
    if (request.clips.empty())
        request.clips.emplace_back();
    std::vector<Image> views;
    for (const std::string& clip : request.clips)
        addViews(request, model, clip, views);
    if (!Files::write(request.picture, contactSheet(views, request.columns).encodePng()))
        throw AssetError(request.picture, "cannot be written");
    fmt::print("{} triangles, {} materials, {} KiB\n", PosedModel(model).materials.size(), model.materials.size(),
               glb->size() / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Makes a picture, or a sheet of pictures, of a model.");
    Request request;
    declareFlags(app, request);
    // On a bad flag or a call for help this macro prints the text and returns from main, so view
    // runs only with a complete request.
    CLI11_PARSE(app, argc, argv);
    try {
        view(request);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
