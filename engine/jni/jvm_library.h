#pragma once
// libjvm, opened at run time: the program must start (and play without --java-host) on a
// machine whose JDK has gone, so nothing links against the JVM library itself.
#include <jni.h>

#include <string>
#include <vector>

namespace engine::jni {

// The JVM library's entry points this bridge calls.
struct JvmLibrary {
  jint(JNICALL* createJavaVM)(JavaVM** vm, void** env, void* args) = nullptr;
  jint(JNICALL* getCreatedJavaVMs)(JavaVM** vms, jsize capacity, jsize* count) = nullptr;
};

// Where to look, in order: $JAVA_HOME's libjvm when javaHome is set, then the one found at build
// time.
std::vector<std::string> jvmLibraryCandidates(const char* javaHome);

// Opens the first candidate that loads and has the entry points. Throws JvmError naming every
// path tried and what the dynamic loader said about each.
JvmLibrary openJvmLibrary(const std::vector<std::string>& candidates);

// The process's libjvm, opened on first use from jvmLibraryCandidates(getenv("JAVA_HOME")) and
// never closed (a JVM cannot be unloaded). Throws JvmError while it cannot be opened.
const JvmLibrary& jvmLibrary();

}  // namespace engine::jni
