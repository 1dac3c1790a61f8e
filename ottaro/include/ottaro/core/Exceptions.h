#pragma once
// The error types the package raises, named as the platform names them.

#include <stdexcept>
#include <string>

namespace OttaroSDK {

// An argument the operation does not accept; names the parameter.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, const std::string& paramName)
        : std::invalid_argument(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
          message_(message),
          paramName_(paramName) {}
    // The message without the parameter name.
    const std::string& Message() const noexcept { return message_; }
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string message_;
    std::string paramName_;
};

// An argument outside the values the operation supports; names the parameter.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')"),
          message_(message),
          paramName_(paramName) {}
    const std::string& Message() const noexcept { return message_; }
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string message_;
    std::string paramName_;
};

// An operation was given nothing where it needs an object.
class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& message) : std::runtime_error(message) {}
};

// The operation exists but is not implemented for this argument.
class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

// Start-up cannot go on: something it needs (an asset, a template, a component) is missing. The message names
// what is missing.
class StartupError : public std::runtime_error {
public:
    explicit StartupError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace OttaroSDK
