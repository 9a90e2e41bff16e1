#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A mesh as data: vertices, their normals and the triangle list (three
// vertex indices per triangle). Readers get copies; setters write back.
class Mesh {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::vector<Vector3> vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    std::vector<Vector3> normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> n) { normals_ = std::move(n); }
    std::vector<int> triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> t) { triangles_ = std::move(t); }

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<int> triangles_;
};

}  // namespace engine
