<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Mostrador do relógio</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Setas para a esquerda e para a direita: leve o sol de número em número. Enter ou espaço: solte o sol no número. Esc: coloque o sol de volta no lugar.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Sentido anti-horário</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>Sentido horário</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Certo: carinha feliz</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Errado: carinha triste</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Jogadas: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Escolha: sentido anti-horário</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Escolha: sentido horário</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: o servidor gráfico a usar (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: a tela X a abrir.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: o plugin de tema da área de trabalho a usar.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: um plugin de entrada a carregar.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: a posição da janela na tela.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: a sessão a restaurar (indicada por um gerenciador de sessão).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: aceita, mas o jogo sempre usa o próprio estilo.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: aceita, mas a janela do jogo nunca é espelhada.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Um jogo do relógio para crianças pequenas: girar o ponteiro um quarto de volta.
As opções abaixo valem só para esta execução; as configurações salvas continuam como estão.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Ocupa a tela inteira e mantém a criança no jogo; Ctrl+Alt+Q o fecha.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Joga sem sons.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Uma voz lê as perguntas e as respostas.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Leva o sol com dois cliques: um o pega, o seguinte o solta.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Mostra estas opções e sai.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Idiomas: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>&apos;%1 --help&apos; mostra as opções.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>tela</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>sessão</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Joga neste idioma só nesta execução (%1; help os lista).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>código</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Joga com acionadores: one, o destaque avança sozinho e o acionador escolhe; two, o primeiro acionador o faz avançar e o segundo escolhe; off, sem acionadores.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch aceita one, two ou off, não &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - dos colaboradores do Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>GIRE O PONTEIRO ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° no </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>SENTIDO
HORÁRIO</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>SENTIDO
ANTI-
HORÁRIO</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>JOGAR</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>JOGADAS</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Clique no botão JOGAR. Aparece um ponteiro vermelho com um sol na ponta. No alto, à direita, você vê o que precisa fazer: gire sempre o ponteiro um quarto de volta a partir de onde ele está, às vezes no sentido horário, às vezes no sentido anti-horário. Clique no sol, segure o botão esquerdo do mouse e arraste o sol até o número certo. Um ponteiro verde segue o sol, e o ponteiro vermelho fica no lugar. Quando achar que está no número certo, solte o botão do mouse. Se acertar, você ganha um ponto. Se errar, perde um ponto. Para jogar de novo, aperte outra vez JOGAR. Para começar um jogo novo, aperte REINICIAR. Para sair, aperte SAIR.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Modo quiosque: o jogo ocupa a tela inteira.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Abre o site no navegador.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Abrir o site</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Gire o ponteiro um quarto de volta</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro é um jogo para crianças de cinco a sete anos que estão aprendendo a ler as horas. Um ponteiro vermelho aponta para um número com um sol: arraste o sol um quarto de volta, no sentido horário ou anti-horário, como mostra a figura.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>Se acertar, você ganha um ponto e vê uma carinha feliz; se errar, perde um ponto. Dá para jogar com o mouse, com o dedo na tela ou com o teclado, e um leitor de tela fala cada pergunta e cada resposta.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>O jogo não pede para ler nem escrever, não coleta dados e não usa a internet. Na escola, é configurado uma vez para todos: sem sons, em modo quiosque ou com o sol levado com dois cliques.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>O ponteiro vermelho aponta para o 8 e o sol espera ser girado no sentido horário</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>A primeira versão. Dá para jogar com o mouse, com o dedo ou com o teclado, também com um leitor de tela. Abrir o jogo de novo traz para a frente a janela do jogo que já está aberto.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Jogo do relógio</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Gire o ponteiro um quarto de volta e aprenda a ler as horas</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>relógio;horas;ponteiro;quarto;horário;anti-horário;crianças;escola;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta o valor depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; não é um valor válido; o jogo segue sem ele</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: com %1 a janela não cabe na tela; o jogo segue no tamanho que cabe</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; não cabe na tela; o jogo segue em &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: não foi possível ler %1; valem as escolhas padrão</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: não foi possível gravar %1; a escolha vale até o jogo terminar</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>nem tudo está no formato INI; vale só o que foi possível ler</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 deve ser true ou false; vale a escolha padrão</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 não é um arquivo comum; valem as escolhas padrão</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 tem mais de %2 KB; valem as escolhas padrão</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: nem XDG_CONFIG_HOME nem HOME indicam uma pasta; a escolha vale até o jogo terminar</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 deve ser off, one ou two; vale a escolha padrão</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 deve ser um número de segundos de %2 a %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; vale a escolha padrão</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; vale %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Voz (não disponível neste idioma)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Levar o sol com dois cliques</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>não dá para salvar: vale até sair</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Acionadores</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Nenhum acionador</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Um acionador: o destaque avança sozinho</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Dois acionadores: o primeiro avança, o segundo escolhe</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Tempo para cada escolha</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: sem sons (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: sem voz (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: nenhum serviço de síntese de voz (%2); a voz fica em silêncio</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>no %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>no %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>O sol está %1. Gire um quarto de volta no sentido horário.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>O sol está %1. Gire um quarto de volta no sentido anti-horário.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>Certo! Pontos: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Errado. Pontos: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>O sol voltou %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: o barramento de sessão não respondeu; esta é uma partida à parte</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: o jogo já aberto não respondeu; esta é uma partida à parte</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: idioma desconhecido &apos;%2&apos;; o jogo fica em português</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 não definido)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>em %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>um servidor X11 %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>um compositor Wayland %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>a tela &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: nenhuma tela disponível (tentado: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, depois </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: não foi possível iniciar a parte gráfica (falta o suporte para &quot;%2&quot;)</translation>
    </message>
</context>
</TS>
