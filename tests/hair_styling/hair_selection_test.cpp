// placeholder until the hairstyle choice is built
#include <gtest/gtest.h>
