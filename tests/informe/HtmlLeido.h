#pragma once
// Un informe HTML leído con el analizador HTML de libxml2, para preguntarle
// por XPath: las pruebas miran lo que dice la página, nunca la comparan con
// una copia guardada.
#include <gtest/gtest.h>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <string>
#include <vector>

namespace molvaren::pruebas {

class HtmlLeido {
public:
    explicit HtmlLeido(const std::string& html)
        : doc_(htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                              HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET))
    {
    }
    ~HtmlLeido()
    {
        if (doc_)
            xmlFreeDoc(doc_);
    }
    HtmlLeido(const HtmlLeido&) = delete;
    HtmlLeido& operator=(const HtmlLeido&) = delete;

    bool Valido() const { return doc_ != nullptr; }

    // El texto de cada nodo que da `xpath`, con los blancos seguidos en uno
    // y sin los de los extremos.
    std::vector<std::string> Textos(const std::string& xpath) const
    {
        std::vector<std::string> r;
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc_);
        xmlXPathObjectPtr o = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), ctx);
        if (o && o->nodesetval)
            for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
                xmlChar* t = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
                r.push_back(Compacto(t ? reinterpret_cast<const char*>(t) : ""));
                xmlFree(t);
            }
        else
            ADD_FAILURE() << "XPath que no se entiende: " << xpath;
        xmlXPathFreeObject(o);
        xmlXPathFreeContext(ctx);
        return r;
    }
    std::string Texto(const std::string& xpath) const
    {
        const auto v = Textos(xpath);
        return v.size() == 1 ? v[0] : "<" + std::to_string(v.size()) + " nodos>";
    }

    static std::string Compacto(const std::string& s)
    {
        std::string r;
        for (char c : s) {
            const bool blanco = c == ' ' || c == '\n' || c == '\t' || c == '\r';
            if (blanco && (r.empty() || r.back() == ' '))
                continue;
            r += blanco ? ' ' : c;
        }
        if (!r.empty() && r.back() == ' ')
            r.pop_back();
        return r;
    }

private:
    htmlDocPtr doc_;
};

} // namespace molvaren::pruebas
